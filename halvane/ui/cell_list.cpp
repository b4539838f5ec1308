#include "halvane/ui/cell_list.h"

#include "halvane/ui/drop_down_names.h"
#include "halvane/ui/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace halvane::ui {

namespace {
enum CellKind { Plain = 0, Check = 1, Edit = 2, Choice = 3 };
constexpr int kKindRole = Qt::UserRole + 1;     // CellKind of the cell
constexpr int kShownRole = Qt::UserRole + 2;    // the check state or choice last announced
constexpr int kChoicesRole = Qt::UserRole + 3;  // a drop-down cell's choices
constexpr int kPositionRole = Qt::UserRole + 4; // a drop-down cell's chosen position

int kindOf(const QModelIndex &index)
{
    return index.data(kKindRole).toInt();
}

// Draws the cells as Qt does and edits drop-down cells with a drop-down
// list whose choice takes effect as soon as it is made.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (kindOf(index) != Choice)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *box = new QComboBox(parent);
        const QStringList choices = index.data(kChoicesRole).toStringList();
        box->addItems(choices);
        box->setMaxVisibleItems(int(choices.size()));
        box->setFrame(false);
        box->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
        connect(box, &QComboBox::activated, this, [this, box] {
            auto *self = const_cast<CellDelegate *>(this);
            emit self->commitData(box);
        });
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor); box && kindOf(index) == Choice)
            box->setCurrentIndex(index.data(kPositionRole).toInt());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor); box && kindOf(index) == Choice)
            model->setData(index, box->currentIndex(), kPositionRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Runs a change of the list's own without notifications.
class Silence {
public:
    explicit Silence(int &depth) : m_depth(depth) { ++m_depth; }
    ~Silence() { --m_depth; }

private:
    int &m_depth;
};
} // namespace

CellList::CellList(QWidget *parent) : QTableWidget(parent)
{
    installWheelGuard();
    installDropDownNames();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    verticalHeader()->hide();
    setItemDelegate(new CellDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, &CellList::onItemChanged);
    // A drop-down cell opens at the first click, as a drop-down list does.
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex &index) {
        if (kindOf(index) == Choice)
            edit(index);
    });
    connect(this, &QTableWidget::doubleClicked, this, [this](const QModelIndex &index) {
        if (kindOf(index) == Plain)
            emit rowActivated(index.row());
    });
}

void CellList::setColumns(const QStringList &headers)
{
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
}

int CellList::insertItem(int row, const QString &text)
{
    const Silence quiet(m_silent);
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        auto *item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                       (column == m_dragColumn ? Qt::ItemIsDragEnabled : Qt::NoItemFlags));
        item->setData(kKindRole, Plain);
        setItem(row, column, item);
    }
    if (columnCount() > 0)
        item(row, 0)->setText(text);
    return row;
}

void CellList::setRowDrag(int column, const QString &mimeType)
{
    m_dragColumn = column;
    m_dragMimeType = mimeType;
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QStringList CellList::mimeTypes() const
{
    return m_dragMimeType.isEmpty() ? QTableWidget::mimeTypes() : QStringList{m_dragMimeType};
}

QMimeData *CellList::mimeData(const QList<QTableWidgetItem *> &items) const
{
    for (const QTableWidgetItem *item : items) {
        if (item->column() != m_dragColumn)
            continue;
        auto *data = new QMimeData;
        data->setData(m_dragMimeType, item->text().toUtf8());
        return data;
    }
    return nullptr;
}

void CellList::deleteItem(int row)
{
    const Silence quiet(m_silent); // an open editor commits as its row goes
    removeRow(row);
}

void CellList::deleteAllItems()
{
    const Silence quiet(m_silent);
    setRowCount(0);
}

bool CellList::endEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return true;
    // The open editor is the focused widget inside the viewport (or holds it).
    QWidget *editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (!editor)
        return true;
    const QModelIndex index = currentIndex();
    const auto *field = qobject_cast<QLineEdit *>(editor);
    const QString typed = field ? field->text() : QString();
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !field || itemText(index.row(), index.column()) == typed;
}

QTableWidgetItem *CellList::cell(int row, int column)
{
    QTableWidgetItem *found = item(row, column);
    if (!found) {
        found = new QTableWidgetItem;
        found->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, found);
    }
    return found;
}

void CellList::setItemText(int row, int column, const QString &text)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *item = cell(row, column);
    item->setText(text);
    describeByText(item);
}

void CellList::describeByText(QTableWidgetItem *item)
{
    // A named cell is read by its name; what it shows follows as its description.
    if (!item->data(Qt::AccessibleTextRole).toString().isEmpty() && item->data(kKindRole).toInt() != Check)
        item->setData(Qt::AccessibleDescriptionRole, item->text());
}

void CellList::setItemAlignment(int row, int column, Qt::Alignment alignment)
{
    const Silence quiet(m_silent);
    cell(row, column)->setTextAlignment(alignment);
}

QString CellList::itemText(int row, int column) const
{
    const QTableWidgetItem *found = item(row, column);
    return found ? found->text() : QString();
}

void CellList::setCheckbox(int row, int column, bool checked)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *item = cell(row, column);
    item->setData(kKindRole, Check);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(kShownRole, checked);
}

bool CellList::checkbox(int row, int column) const
{
    const QTableWidgetItem *found = item(row, column);
    return found && found->checkState() == Qt::Checked;
}

void CellList::setEdit(int row, int column)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *item = cell(row, column);
    item->setData(kKindRole, Edit);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
}

void CellList::setComboBox(int row, int column, const QStringList &choices, int initial,
                           const QString &accessibleName)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *item = cell(row, column);
    item->setData(kKindRole, Choice);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setData(kChoicesRole, choices);
    item->setData(Qt::AccessibleTextRole, accessibleName);
    item->setData(kPositionRole, initial);
    item->setData(kShownRole, initial);
    item->setText(choices.value(initial));
    describeByText(item);
}

void CellList::setCellName(int row, int column, const QString &name)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *item = cell(row, column);
    item->setData(Qt::AccessibleTextRole, name);
    describeByText(item);
}

void CellList::setComboChoice(int row, int column, int position)
{
    const Silence quiet(m_silent);
    QTableWidgetItem *found = item(row, column);
    if (!found || found->data(kKindRole).toInt() != Choice)
        return;
    const QStringList choices = found->data(kChoicesRole).toStringList();
    if (position < 0 || position >= choices.size())
        return;
    found->setData(kPositionRole, position);
    found->setData(kShownRole, position);
    found->setText(choices[position]);
    describeByText(found);
}

int CellList::comboChoice(int row, int column) const
{
    const QTableWidgetItem *found = item(row, column);
    return found && found->data(kKindRole).toInt() == Choice ? found->data(kPositionRole).toInt() : -1;
}

void CellList::onItemChanged(QTableWidgetItem *item)
{
    if (m_silent > 0)
        return;
    const int kind = item->data(kKindRole).toInt();
    if (kind == Check) {
        const bool checked = item->checkState() == Qt::Checked;
        if (checked == item->data(kShownRole).toBool())
            return; // a change of text or flags, not a toggle
        {
            const Silence quiet(m_silent);
            item->setData(kShownRole, checked);
        }
        emit checkboxClicked(item->row(), item->column());
    } else if (kind == Edit) {
        {
            const Silence quiet(m_silent);
            describeByText(item);
        }
        emit editEnded(item->row(), item->column());
    } else if (kind == Choice) {
        const int position = item->data(kPositionRole).toInt();
        if (position == item->data(kShownRole).toInt())
            return; // the same choice again, or the list's own change
        {
            const Silence quiet(m_silent);
            setComboChoice(item->row(), item->column(), position);
        }
        emit comboSelection(item->row(), item->column());
    }
}

} // namespace halvane::ui
