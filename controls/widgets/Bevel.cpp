/*
 * Maps each bevel to a QFrame shape combined with a shadow, and checks at build time that
 * AsBevel's cast by number holds for both source enumerations.
 */
#include "Bevel.h"

#include "Panel.h"
#include "StatusBar.h"

#include <QFrame>

static_assert(AsBevel(bvNone) == Bevel::None && AsBevel(bvLowered) == Bevel::Lowered &&
              AsBevel(bvRaised) == Bevel::Raised);
static_assert(AsBevel(pbNone) == Bevel::None && AsBevel(pbLowered) == Bevel::Lowered &&
              AsBevel(pbRaised) == Bevel::Raised);

int FrameStyle(Bevel Kind) {
    switch (Kind) {
    case Bevel::None:
        return QFrame::NoFrame;
    case Bevel::Lowered:
        return QFrame::Panel | QFrame::Sunken;
    case Bevel::Raised:
        return QFrame::Panel | QFrame::Raised;
    }
    // A number outside the enumeration, which AsBevel's cast lets through, gets no frame.
    return QFrame::NoFrame;
}
