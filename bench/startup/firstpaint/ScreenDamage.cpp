/*
 * Ties the life of a server-side Damage object to a C++ object; the connection must outlive it,
 * since the destructor still sends requests.
 */
#include "ScreenDamage.h"

namespace firstpaint {

ScreenDamage::ScreenDamage(const XConnection& connection)
    : display_(connection.display()),
      damage_(XDamageCreate(display_, connection.root(), XDamageReportRawRectangles)) {
    // Waits until the server has handled the creation, so that its first report is already queued
    // when the loop below discards it.
    XSync(display_, False);
    XEvent event{};
    const int damageNotify = connection.damageEventBase() + XDamageNotify;
    while (XCheckTypedEvent(display_, damageNotify, &event)) {
    }
}

ScreenDamage::~ScreenDamage() {
    XDamageDestroy(display_, damage_);
    XSync(display_, False);
}

} // namespace firstpaint
