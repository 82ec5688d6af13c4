#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

// A tab control whose pages cover the whole control, tab strip included,
// so that controls are placed on a page in the control's own twips. As in
// the original, the pages not in front are moved out of sight rather than
// hidden: their controls stay visible to code and can take the focus.
namespace vb {

class SSTab : public QWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr, int tabs = 3);

    int Tabs() const { return static_cast<int>(pages_.size()); }
    void SetTabs(int tabs);
    // The page of a tab: the container for its controls.
    QWidget* Page(int tab) const;
    // The tab in front; selecting another one raises Click.
    int Tab() const;
    void SetTab(int tab);
    QString TabCaption(int tab) const;
    void SetTabCaption(int tab, const QString& caption);

signals:
    // The tab in front changed; the argument is the tab that was in front.
    void Click(int previousTab);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    int current_ = 0;
};

}  // namespace vb
