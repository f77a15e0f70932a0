#pragma once

#include <QTextStream>
#include <functional>

// Runs a command on the process's standard streams and returns its status.
// The outputs go straight to their descriptors: a command that writes much
// hands over large pieces, each in one system call. Status 1 when they
// cannot be opened.
int runOnStandardStreams(
    const std::function<int(QTextStream &out, QTextStream &err, QTextStream &in)> &command);
