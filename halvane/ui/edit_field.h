#pragma once

#include "common/status.h"

#include <QLineEdit>

#include <functional>

namespace halvane::ui {

// A one-line field for a value the project validates (a time, an offset).
// It keeps the project's value until its edit ends (Return or Enter, the
// focus leaving it, or endEdit() before a command); then `commit` offers
// the typed text to the project, and the field shows `shown()`, what the
// project holds. A refusal with a message is prompted once; one without
// (an emptied field, a lone "-") only puts the project's value back.
class EditField : public QLineEdit {
    Q_OBJECT

public:
    using Commit = std::function<common::Status(const QString &text)>;
    using Shown = std::function<QString()>;

    EditField(Commit commit, Shown shown, QWidget *parent = nullptr);

    // Shows the project's value; an edit in progress is dropped.
    void showValue();
    // Ends the edit in progress; false when the value was refused with a
    // prompt (the command that asked waits for the user to mend it).
    bool endEdit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Commit m_commit;
    Shown m_shown;
};

// The window's step before every command that reads the project: the edit
// in progress in `window` (a field's, a list cell's) ends and is validated.
// False when a value was refused: the command does not go on.
bool endEditInProgress(QWidget *window);

} // namespace halvane::ui
