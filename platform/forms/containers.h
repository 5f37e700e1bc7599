#pragma once

#include "platform/forms/control.h"

class QTabBar;

namespace office {

/// A plain surface. It takes the focus when told to or clicked, and is a tab stop only while it holds no controls.
class Panel : public Container {
public:
    Panel(Container& container, const Design& design);

    Event<> onClick;

    /// Makes it a tab stop whatever it holds.
    void alwaysStopTab() { alwaysStopsTab_ = true; }

private:
    bool takesFocus() const override { return true; }
    bool stopsTab() const override { return alwaysStopsTab_ || (tabStop() && children().empty()); }
    void clickedByMouse() override { onClick.raise(); }

    bool alwaysStopsTab_ = false;
};

/// A captioned border. Its children's positions count from its outer corner.
class Frame : public Container {
public:
    Frame(Container& container, const Design& design);

private:
    void drawText() override;
    void fitFont() override;
};

/// One tab's controls; its text is the tab's caption. It covers the whole tab control, the strip of tabs included.
class TabPage : public Container {
public:
    TabPage(Container& tabs, const Design& design);

private:
    void drawText() override;
};

class TabControl : public Container {
public:
    static constexpr Twips stripHeight = 340;

    TabControl(Container& container, const Design& design);

    /// After each change of tab, with the previous tab's index. When the user changes it, the focused control has been
    /// left by then and the tab control has the focus.
    Event<int> onClick;

    TabPage& addPage(std::string_view caption);
    TabPage& page(int index) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int tab() const { return tab_; }
    void setTab(int index);
    /// As the user does.
    void choose(int index);
    /// Chooses the next tab (1) or the previous one (-1), going round.
    void turn(int step);

private:
    friend class TabPage;

    void drawPlace() override;
    void drawCaptions();
    void fitFont() override;
    bool takesFocus() const override { return true; }
    QWidget* focusWidget() const override;
    bool takeAccessKey(char letter) override;
    bool takeKey(const Key& key) override;

    QTabBar* strip_;
    std::vector<TabPage*> pages_;
    int tab_ = 0;
};

}  // namespace office
