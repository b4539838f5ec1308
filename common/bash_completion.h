#pragma once

#include "common/command_line.h"

#include <QString>

#include <span>

// The bash completion of a command-line program, made from the same command
// table its parser reads (`PROGRAM --bash-completion`), so the two never
// drift: the build writes it for the package.
namespace common::cli {

// A script for /usr/share/bash-completion/completions/PROGRAM: before the
// command it offers the commands and the program's options, after it that
// command's options, and files for positional arguments and option values
// (folders for --app-dir). It needs nothing but bash's own builtins.
QString bashCompletion(const QString &program, std::span<const Command> commands);

} // namespace common::cli
