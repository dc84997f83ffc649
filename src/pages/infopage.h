// InfoPage: an information page whose items the pupil uncovers step by step with the arrow
// button (element 4 of the navigation bar). What each step shows, the counter, the bar and
// the background come from the "page" part of the window's content.
#pragma once

#include "pagewindow.h"

#include <memory>
#include <vector>

namespace quillon {

class InfoPage : public PageWindow {
public:
    explicit InfoPage(QString className, NavLayout nav = {});

    enum class Counter { Shared, Page, None };
    struct Item {
        QString name;
        int16_t index;
        bool show; // false: the step hides the item again
    };

    int stepCount() const { return static_cast<int>(steps_.size()); }
    // The step reached: the shared StepCounter, the page's own PageStep, or 0/1 on a page without a counter.
    int currentStep() const;
    const std::vector<std::vector<Item>>& steps() const { return steps_; }

    int16_t PageStep = 0;

protected:
    // Set-up, background, counter back to 0, the bar of the page's variant.
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;
    // The arrow: counter + 1, the step's items shown, and the end of the reveal after the last.
    virtual void revealStep();
    // Runs after the items of `step` have been shown (before the end of the reveal).
    virtual void afterStep(int step) { Q_UNUSED(step); }
    // The bar loses its arrow and the arrow button stops reacting.
    virtual void RevealLastStep();
    BarPicture bar() const { return bar_; }

private:
    Counter counter_ = Counter::None;
    BarPicture bar_ = BarPicture::Grey;
    QColor background_;
    std::vector<std::vector<Item>> steps_;
    bool revealedSingleStep_ = false;
};

// An information page of the template alone, or a stand-in while its content is missing.
std::unique_ptr<ql::Form> makeInfoPage(const char* windowClass);

// "Label7(2)" or "-Label7(2)" as a step item; throws ContentError for anything else.
InfoPage::Item parseStepItem(const QString& text);

} // namespace quillon
