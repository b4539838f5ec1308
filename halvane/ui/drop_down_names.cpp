#include "halvane/ui/drop_down_names.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace halvane::ui {

namespace {

bool hasCaption(const QComboBox *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return true; // nothing to be labelled beside
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box)
            return true;
    return false;
}

// Once a drop-down has its place (it is polished before it is first shown),
// a hidden sibling label of its name becomes its caption; it goes with it.
void giveCaption(QComboBox *box)
{
    if (box->accessibleName().isEmpty() || hasCaption(box))
        return;
    auto *caption = new QLabel(box->accessibleName(), box->parentWidget());
    caption->hide();
    caption->setBuddy(box);
    QObject::connect(box, &QObject::destroyed, caption, &QObject::deleteLater);
}

class DropDownNames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *box = qobject_cast<QComboBox *>(watched))
                giveCaption(box);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installDropDownNames()
{
    static QPointer<DropDownNames> installed;
    if (installed || !qApp)
        return;
    installed = new DropDownNames(qApp);
    qApp->installEventFilter(installed);
}

} // namespace halvane::ui
