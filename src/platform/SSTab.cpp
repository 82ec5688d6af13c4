/*
 * Builds a tab control from a QTabBar and one full-size TabPage per tab. The page in front sits at
 * the origin and the others are moved far to the left. A click on the bar and a call to SetTab
 * follow the same path: SetTab updates current_, moves the bar with its signals blocked so that it
 * does not call back in, rearranges the pages and emits Click with the previous tab. arrange runs
 * after each change of tab count and on each resize.
 */
#include "platform/SSTab.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/Error.h"

namespace vb {

namespace {

// Where the pages not in front wait, well outside the control.
constexpr int kAway = -20000;

// A page draws the tab control's frame below the tab strip.
class TabPage : public QWidget {
public:
    TabPage(QWidget* parent, const QTabBar* bar) : QWidget(parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        // The frame starts one pixel above the strip's bottom edge, so the two overlap by one
        // pixel.
        option.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }

private:
    const QTabBar* bar_;
};

}  // namespace

SSTab::SSTab(QWidget* parent, int tabs) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    SetTabs(tabs);
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0) SetTab(tab);
    });
}

void SSTab::SetTabs(int tabs) {
    while (Tabs() < tabs) {
        pages_.push_back(new TabPage(this, bar_));
        const QSignalBlocker block(bar_);
        bar_->addTab(QString());
    }
    // At least one page stays: asking for zero or fewer tabs removes none.
    while (Tabs() > tabs && tabs > 0) {
        delete pages_.back();
        pages_.pop_back();
        const QSignalBlocker block(bar_);
        bar_->removeTab(bar_->count() - 1);
    }
    // With three tabs and tab 2 in front, SetTabs(2) brings tab 1 to front without emitting Click.
    current_ = qMin(current_, Tabs() - 1);
    arrange();
}

QWidget* SSTab::Page(int tab) const {
    if (tab < 0 || tab >= Tabs()) throw Error(ErrSubscriptOutOfRange, QStringLiteral("SSTab: no such tab"));
    return pages_[static_cast<size_t>(tab)];
}

int SSTab::Tab() const { return current_; }

void SSTab::SetTab(int tab) {
    // Called only for its range check, which throws for a tab that does not exist.
    Page(tab);
    const int previous = current_;
    if (tab == previous) return;
    current_ = tab;
    {
        const QSignalBlocker block(bar_);
        bar_->setCurrentIndex(tab);
    }
    arrange();
    emit Click(previous);
}

QString SSTab::TabCaption(int tab) const {
    Page(tab);
    return bar_->tabText(tab);
}

void SSTab::SetTabCaption(int tab, const QString& caption) {
    Page(tab);
    bar_->setTabText(tab, caption);
}

void SSTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void SSTab::arrange() {
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    for (int i = 0; i < Tabs(); ++i)
        pages_[static_cast<size_t>(i)]->setGeometry(i == current_ ? 0 : kAway - width(), 0, width(), height());
    // The bar must stay above the full-size page in front, or that page would cover it.
    bar_->raise();
}

}  // namespace vb
