// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headsetctl/exitcode.h"

#include <QByteArray>
#include <QList>
#include <QString>

// headsetctl's way to the headset: the program's own device link (CMainControl, its
// dispatcher and HidDevice), used once and from the calling thread, so that every command
// goes out framed, split and answered exactly as the program's reports are.
namespace HeadsetCtl {

struct HeadsetInfo
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString path;
    QString manufacturer;
    QString product;
    QString serialNumber;
    int interfaceNumber = -1;
};

struct LinkResult
{
    ExitCode code = ExitSuccess;
    QString message; // for the user when `code` is not success; may span lines
};

class HeadsetLink
{
public:
    // `productId` picks the headset when several are attached; 0: the first one listed,
    // as the program does. The transport opens by product ID, so of two headsets of the
    // same product it is always the first.
    explicit HeadsetLink(quint16 productId = 0)
        : m_productId(productId)
    {
    }

    // Every HID interface of vendor 0x3206, in the order hidapi lists them; with a product
    // ID only those of that product.
    static QList<HeadsetInfo> list(quint16 productId = 0);

    // Opens the headset and hands each message to the dispatcher, in order; stops at the
    // first message that does not go out.
    LinkResult send(const QList<QByteArray> &messages);

    // The hardware-version query. `reply` is the reply's text up to its first zero byte,
    // `version` its last 17 characters, as the program shows it.
    LinkResult version(QString &version, QString &reply);

private:
    LinkResult open();
    LinkResult openFailure() const;
    void close();

    quint16 m_productId = 0;
    QString m_path; // of the headset tried, for the messages
};

// "no headset attached (...)", naming the product when one was asked for.
QString noHeadsetText(quint16 productId);

} // namespace HeadsetCtl
