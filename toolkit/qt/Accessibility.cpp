// One factory for every view that needs a face other than Qt's default.
#include "Accessibility.h"

#include "FormWindow.h"
#include "LabelAccessible.h"
#include "LabelView.h"
#include "SceneView.h"
#include "ScrollBarAccessible.h"
#include "ScrollBarView.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Chooses the accessible interface for an object by its runtime type, trying one cast after
// another. installAccessibleFaces hands this function to Qt, which then calls it when an object's
// interface is asked for.
QAccessibleInterface* face(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* scene = dynamic_cast<SceneView*>(object))
        return new QAccessibleWidget(scene, QAccessible::Graphic);
    if (auto* label = dynamic_cast<LabelView*>(object))
        return new LabelAccessible(label);
    if (auto* scrollBar = dynamic_cast<ScrollBarView*>(object))
        return new ScrollBarAccessible(scrollBar);
    // Null means "not ours": Qt goes on to its other factories.
    return nullptr;
}

} // namespace

void installAccessibleFaces()
{
    // The static's initialiser runs once, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(face);
        return true;
    }();
    (void)installed;
}
