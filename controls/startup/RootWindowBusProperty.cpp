/*
 * Fetches one string property from the X server over a short-lived connection of its own. It
 * connects, finds the default screen, looks up the property's atom and reads the value, waiting
 * for each reply before the next request. A failure at any step gives an empty string.
 */
#include "RootWindowBusProperty.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <class Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

std::string RootWindowBusProperty() {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    // xcb_connect returns an object even when it fails, so the error is asked for here, and the
    // object is still released by xcb_disconnect.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {};
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i) {
        xcb_screen_next(&screen);
    }
    if (screen.rem == 0) {
        return {};
    }
    // Only an atom that exists already: where nobody named it, no window can have the property, and
    // the probe creates nothing on the server.
    constexpr char name[] = "AT_SPI_BUS";
    const TReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 1, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return {};
    }
    const TReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection.get(),
            xcb_get_property(connection.get(), 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 128),
            nullptr),
        &std::free);
    // A property the window does not have still brings a reply, with type none and format 0.
    if (!property || property->type != XCB_ATOM_STRING || property->format != 8) {
        return {};
    }
    // The value has no closing zero byte, so its length is passed along.
    return {static_cast<const char*>(xcb_get_property_value(property.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(property.get()))};
}
