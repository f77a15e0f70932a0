#pragma once

#include <QString>

class QFileDevice;

// French reasons for failed file operations. Qt and the C library speak
// English; every message the user reads names the file and one of these.
namespace FileErrors {

// The reason for a system error number (ENOSPC, EACCES...); a general French
// text for a number without its own.
QString reasonForErrno(int errorNumber);
// The reason a file device gives for its last failure, recognised from the
// system's text; a general French text when it is not recognised.
QString reasonFor(const QFileDevice &file);

// Reasons of the program's own checks.
QString notARegularFile();              // a folder, a device, a pipe...
QString largerThan(qint64 limitBytes);  // "le fichier dépasse 16 Mo"
QString incompleteWrite();              // fewer bytes on the disk than written
QString notText();                      // NUL bytes in a file read as text

}  // namespace FileErrors
