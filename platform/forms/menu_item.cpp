#include "platform/forms/menu_item.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"

namespace office {
namespace {

/// An item's widget is the menu that opens from it, which stays unused until the item has items of its own.
QMenu& menuOf(const Control& item) {
    return static_cast<QMenu&>(*item.widget());
}

}  // namespace

MenuItem::MenuItem(Container& container, const Design& design)
    : Container(container, design, new QMenu), action_(new QAction(window().widget())) {
    widget()->setObjectName({});
    action_->setObjectName(toQt(design.name));
    action_->setShortcut(QKeySequence(toQt(design.shortcut)));
    if (auto* parent = dynamic_cast<MenuItem*>(&container)) {
        parent->action_->setMenu(&menuOf(*parent));
        menuOf(*parent).addAction(action_);
    } else {
        window().menuBar().addAction(action_);
    }
    QObject::connect(action_, &QAction::triggered, [this] {
        if (children().empty()) choose();
    });
    QObject::connect(&menuOf(*this), &QMenu::aboutToShow, [this] { onClick.raise(); });
}

void MenuItem::choose() {
    if (!usable()) return;
    Focus::instance().handleCommand([this] {
        if (usable() && window().shown()) onClick.raise();
    });
}

void MenuItem::drawText() {
    action_->setSeparator(text() == "-");
    action_->setText(text() == "-" ? QString() : toQtCaption(text()));
}

void MenuItem::drawFlags() {
    action_->setEnabled(enabled());
    action_->setVisible(visible());
}

bool MenuItem::takeAccessKey(char letter) {
    if (container() != &window() || accessKeyOf(text()) != letter) return false;
    if (children().empty()) {
        choose();
        return true;
    }
    window().menuBar().setActiveAction(action_);
    return true;
}

}  // namespace office
