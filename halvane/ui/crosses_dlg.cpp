#include "halvane/ui/crosses_dlg.h"

#include "halvane/settings/cross_list.h"
#include "halvane/ui/ui_messages.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace halvane::ui {

namespace {

enum Column { kName, kPort, kAddress, kSize, kColumns };

} // namespace

CrossesDlg::CrossesDlg(const QString &appFolder, QWidget *parent)
    : QDialog(parent), m_iniPath(appFolder + QStringLiteral("Halvane.ini"))
{
    setWindowTitle(tr("Crosses"));
    buildForm();
    for (const settings::CrossListEntry &cross : settings::readCrossList(m_iniPath))
        addRow({cross.name, QString::number(cross.port), cross.addressText(), QString::number(cross.side)});
    m_table->setCurrentCell(0, kName);
    m_remove->setEnabled(m_table->rowCount() > 0);
}

void CrossesDlg::buildForm()
{
    auto *heading = new QLabel(tr("Crosse&s that Send to All Crosses reaches:"), this);
    m_table = new QTableWidget(0, kColumns, this);
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Port"), tr("Address"), tr("Size")});
    m_table->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false); // Tab leaves the list; arrows and F2 work inside it
    m_table->setAccessibleName(tr("Crosses"));
    m_table->setAccessibleDescription(tr("Name, port number, eight-digit address and size (48 or 64) of each cross"));
    m_table->setMinimumWidth(440);
    heading->setBuddy(m_table);

    auto *add = new QPushButton(tr("&Add"), this);
    m_remove = new QPushButton(tr("&Remove"), this);
    connect(add, &QPushButton::clicked, this, &CrossesDlg::addCross);
    connect(m_remove, &QPushButton::clicked, this, &CrossesDlg::removeCross);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CrossesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CrossesDlg::reject);

    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add);
    rowButtons->addWidget(m_remove);
    rowButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_table);
    layout->addLayout(rowButtons);
    layout->addWidget(buttons);
}

void CrossesDlg::addRow(const QStringList &fields)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    for (int column = 0; column < kColumns; ++column)
        m_table->setItem(row, column, new QTableWidgetItem(fields.value(column)));
}

// A new row: the next free "Cross N", on the port of the row before it.
void CrossesDlg::addCross()
{
    int number = m_table->rowCount() + 1;
    const auto taken = [this](const QString &name) {
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (m_table->item(row, kName)->text().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    while (taken(tr("Cross %1").arg(number)))
        ++number;
    const int last = m_table->rowCount() - 1;
    const QString port = last >= 0 ? m_table->item(last, kPort)->text() : QStringLiteral("1");
    addRow({tr("Cross %1").arg(number), port, settings::CrossListEntry().addressText(), QStringLiteral("48")});
    const int row = m_table->rowCount() - 1;
    m_table->setFocus();
    m_table->setCurrentCell(row, kName);
    m_table->editItem(m_table->item(row, kName));
    m_remove->setEnabled(true);
}

void CrossesDlg::removeCross()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    m_remove->setEnabled(m_table->rowCount() > 0);
    m_table->setFocus();
}

void CrossesDlg::accept()
{
    // An edit still open ends first, so its text is what is checked.
    if (QWidget *editor = m_table->focusWidget(); editor && editor != m_table)
        m_table->setFocus();
    QList<settings::CrossListEntry> crosses;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < kColumns; ++column)
            fields.append(m_table->item(row, column)->text());
        settings::CrossListEntry cross;
        if (const common::Status s = settings::parseCross(fields, crosses, &cross); !s) {
            showMessage(this, tr("Row %1: %2").arg(row + 1).arg(s.message));
            m_table->setFocus();
            m_table->setCurrentCell(row, kName);
            return;
        }
        crosses.append(cross);
    }
    if (const common::Status saved = settings::writeCrossList(m_iniPath, crosses); !saved) {
        showMessage(this, saved.message);
        return;
    }
    QDialog::accept();
}

} // namespace halvane::ui
