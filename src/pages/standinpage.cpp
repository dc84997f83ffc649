/*
 * Loads a page that has no window of its own: the base load runs, the grey bar without its arrow
 * is shown, and Label7 takes the title of the current page.
 */
#include "standinpage.h"

#include "frame/course.h"
#include "frame/pagetable.h"

namespace quillon {

StandInPage::StandInPage(QString className) : PageWindow(std::move(className), QStringLiteral("StandIn")) {}

void StandInPage::Form_Load()
{
    PageWindow::Form_Load();
    showBar(BarPicture::GreyNoArrow);
    // A page number outside 0..kLastPage leaves Label7's caption unchanged rather than indexing
    // past PageTitle.
    if (CurrentPage >= 0 && CurrentPage <= kLastPage)
        label(QStringLiteral("Label7"), 0).setCaption(PageTitle[static_cast<size_t>(CurrentPage)]);
}

} // namespace quillon
