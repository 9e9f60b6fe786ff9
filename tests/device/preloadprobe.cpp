// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the real program in the preload test: it links the system hidapi and does
// what the transport does, so the test sees whether LD_PRELOAD really puts the simulated
// headset underneath. Arguments are steps:
//   <hex report>          write it, then read one reply with a 300 ms timeout
//   control:KEY=VALUE     append the line to the file named by VHS_CONTROL
// Prints one line per event on stdout.

#include <hidapi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    hid_init();
    hid_device_info *devices = hid_enumerate(0x3206, 0);
    int count = 0;
    unsigned short firstProduct = 0;
    for (hid_device_info *d = devices; d; d = d->next) {
        if (count++ == 0) {
            firstProduct = d->product_id;
        }
        std::printf("device %s %04x\n", d->path, d->product_id);
    }
    hid_free_enumeration(devices);
    std::printf("devices %d\n", count);

    errno = 0;
    hid_device *dev = count ? hid_open(0x3206, firstProduct, nullptr) : nullptr;
    std::printf("open %s %d\n", dev ? "ok" : "failed", dev ? 0 : errno);

    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("control:", 0) == 0) {
            const char *path = std::getenv("VHS_CONTROL");
            if (std::FILE *file = path ? std::fopen(path, "a") : nullptr) {
                std::fprintf(file, "%s\n", step.c_str() + 8);
                std::fclose(file);
            }
            continue;
        }
        std::vector<unsigned char> report;
        for (std::size_t at = 0; at + 1 < step.size(); at += 2) {
            report.push_back(
                static_cast<unsigned char>(std::strtoul(step.substr(at, 2).c_str(), nullptr, 16)));
        }
        const int written = dev ? hid_write(dev, report.data(), report.size()) : -1;
        std::printf("write %d\n", written);
        if (written >= 0) {
            unsigned char reply[64] = {};
            std::printf("read %d\n", hid_read_timeout(dev, reply, sizeof reply, 300));
        }
    }
    if (dev) {
        hid_close(dev);
    }
    hid_exit();
    return 0;
}
