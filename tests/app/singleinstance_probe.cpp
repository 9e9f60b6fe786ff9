// Takes the single-instance marker like the program does and reports what happened:
// prints "running" and holds the marker until killed, or prints "refused" and exits 0.
#include "app/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QString::fromLatin1(SingleInstance::Key));
    if (instance.anotherCopyRuns()) {
        std::puts("refused");
        std::fflush(stdout);
        return 0;
    }
    std::puts("running");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
