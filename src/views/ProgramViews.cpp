/*
 * Maps view class names to functions that create them, so a view can be made from its name alone.
 * Plain views are simply constructed. Those that need a later wake-up also get a callback that
 * runs awakeFromNib() when they are first shown.
 */
#include "views/ProgramViews.h"

#include "views/BackView1.h"
#include "views/BackgroundView0.h"
#include "views/BackgroundView1.h"
#include "views/BackgroundView10.h"
#include "views/BackgroundView11.h"
#include "views/BackgroundView12.h"
#include "views/BackgroundView13.h"
#include "views/BackgroundView14.h"
#include "views/BackgroundView2.h"
#include "views/BackgroundView3.h"
#include "views/BackgroundView4.h"
#include "views/BackgroundView5.h"
#include "views/ColorWell.h"
#include "views/InterfaceWake.h"
#include "views/countView.h"
#include "views/displayView.h"
#include "views/dropView.h"
#include "views/markView.h"

namespace views {

namespace {
// Each instance has the same signature, which lets one table hold creators for unrelated classes.
// The parent, if given, owns the new view.
template<class View>
QWidget *make(QWidget *parent)
{
    return new View(parent);
}

// The views that build their picture when the interface file wakes them.
template<class View>
QWidget *makeWoken(QWidget *parent)
{
    auto *view = new View(parent);
    // The callback holds a bare pointer, which is sound because the filter storing it is a child
    // of that view. View must offer a callable awakeFromNib().
    wakeWhenLaidOut(view, [view] { view->awakeFromNib(); });
    return view;
}
} // namespace

// The six gradient views and dropView use makeWoken(). A gradient view listed with make() would
// stay blank until something else rebuilt it, because its paintEvent() draws nothing without a
// picture.
QList<ViewClass> programViewClasses()
{
    return {
        {"displayView", &make<displayView>},
        {"countView", &make<countView>},
        {"markView", &make<markView>},
        {"dropView", &makeWoken<dropView>},
        {"BackView1", &make<BackView1>},
        {"ColorWell", &make<ColorWell>},
        {"BackgroundView0", &make<BackgroundView0>},
        {"BackgroundView1", &makeWoken<BackgroundView1>},
        {"BackgroundView2", &make<BackgroundView2>},
        {"BackgroundView3", &make<BackgroundView3>},
        {"BackgroundView4", &make<BackgroundView4>},
        {"BackgroundView5", &make<BackgroundView5>},
        {"BackgroundView10", &makeWoken<BackgroundView10>},
        {"BackgroundView11", &makeWoken<BackgroundView11>},
        {"BackgroundView12", &makeWoken<BackgroundView12>},
        {"BackgroundView13", &makeWoken<BackgroundView13>},
        {"BackgroundView14", &makeWoken<BackgroundView14>},
    };
}

} // namespace views
