#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace halvane::ui {

// The Crosses dialog: the list of crosses that "Send to All Crosses" reaches
// (section CROSSES of Halvane.ini), a row each with name, port, address and
// size, edited in place. Add appends a row and starts editing its name,
// Remove drops the current row; OK checks every row (the first fault is
// shown and its cell gets the focus) and only then stores the list.
class CrossesDlg : public QDialog {
    Q_OBJECT

public:
    explicit CrossesDlg(const QString &appFolder, QWidget *parent = nullptr);

    void accept() override;

private:
    void buildForm();
    void addRow(const QStringList &fields);
    void addCross();
    void removeCross();

    QString m_iniPath;
    QTableWidget *m_table = nullptr;
    QPushButton *m_remove = nullptr;
};

} // namespace halvane::ui
