// One factory for every widget of the program: it asks the widget.
#include "qt/accessibility/Accessibility.h"

#include "qt/accessibility/AccessibleView.h"

#include <QAccessible>

namespace {

// Widgets that are not the program's own (a menu, the help dialog) keep
// Qt's faces.
QAccessibleInterface* face(const QString&, QObject* object)
{
    auto* view = dynamic_cast<AccessibleView*>(object);
    return view ? view->accessibleFace() : nullptr;
}

} // namespace

void installAccessibleFaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(face);
        return true;
    }();
    (void)installed;
}
