#pragma once

#include <QString>

#include <functional>

namespace common {

// Asks the user whether the existing file `path` may be replaced; true for yes.
using ReplaceQuestion = std::function<bool(const QString &path)>;

// The file a save dialog's answer stands for. A name typed without an
// extension gets ".suffix"; a dialog that checked for an existing file
// checked the name as typed, so when the extension was added here and that
// file exists, `mayReplace` asks before it is written over. "" when the
// dialog was cancelled or the user keeps the existing file. Every save
// dialog of both programs goes through it.
QString finalSavePath(const QString &chosen, const QString &suffix, const ReplaceQuestion &mayReplace);

// The words of the question: "<file> already exists. Do you want to replace it?"
QString replaceQuestionText(const QString &path);

} // namespace common
