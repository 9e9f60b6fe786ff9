// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the program's lock files live: a directory nobody but the user can write, so nobody
// else can hold one of our locks and keep us from running or writing. The single-instance
// marker and the per-device writer locks both live here, for the program and headsetctl
// alike, so every process of the user's session must find the same directory: one started
// from the desktop and one from a terminal, cron or ssh without XDG_RUNTIME_DIR.
//
// The runtime directory: the one the login manager makes for the user, /run/user/<uid>,
// whenever it is there and private, whatever XDG_RUNTIME_DIR says; so processes with and
// without the variable, or with one naming some other folder, all meet there. Only where the
// login manager made none (a container, a test) does the variable's folder count, when it
// is private. Without either the place is <cache>/headset-companion, made 0700.
namespace LockDirectory {

// The candidates, in order: /run/user/<uid>, XDG_RUNTIME_DIR when it names another folder,
// then the cache folder.
QStringList candidates();
// Whether `dir`, one of the candidates, is a runtime directory (the login manager's to make,
// only checked) rather than the cache folder (ours, made when missing).
bool isRuntimeDirectory(const QString &dir);

// The first candidate that is private (see isPrivate); the cache folder is made when
// missing. Empty when there is none (`problem` says why): the caller goes on without its lock.
QString path(QString *problem = nullptr);

enum class Create { No, Yes };

// Whether `dir` is a directory nobody but the user can write to: owned by the user, not a
// symlink, not writable by group or others. With Create::Yes a missing directory is made
// 0700, and one of the user's own that others may write is put right; the runtime directory
// is the login manager's and is only checked. When not, `problem` says why.
bool isPrivate(const QString &dir, Create create, QString *problem = nullptr);

// A lock file in such a directory, opened for flock(): read-write and made 0600 when missing,
// or read-only when it exists but cannot be written (flock() needs no write access). -1 when
// it cannot be opened, is no regular file or belongs to someone else; `problem` says which.
int openLockFile(const QString &path, QString *problem = nullptr);

// Tests: the folder in which the login manager makes the runtime directories (/run/user).
void setRuntimeRootForTesting(const QString &root);

} // namespace LockDirectory
