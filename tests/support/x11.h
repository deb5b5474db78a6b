#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

// Small helpers for tests and benchmarks that look at another program's window on the X
// server this process is connected to.

inline xcb_connection_t* x11_verbindung() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_atom_t x11_atom(const char* name) {
  xcb_connection_t* verbindung = x11_verbindung();
  const auto cookie =
      xcb_intern_atom(verbindung, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(verbindung, cookie, nullptr);
  const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(antwort);
  return atom;
}

// What a window manager sends when the user clicks the title bar's close button.
inline void x11_schliessen_lassen(xcb_window_t fenster) {
  xcb_client_message_event_t nachricht{};
  nachricht.response_type = XCB_CLIENT_MESSAGE;
  nachricht.format = 32;
  nachricht.window = fenster;
  nachricht.type = x11_atom("WM_PROTOCOLS");
  nachricht.data.data32[0] = x11_atom("WM_DELETE_WINDOW");
  nachricht.data.data32[1] = XCB_CURRENT_TIME;
  xcb_connection_t* verbindung = x11_verbindung();
  xcb_send_event(verbindung, 0, fenster, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&nachricht));
  xcb_flush(verbindung);
}

// The mapped top-level window of process `pid`, if it has one yet.
inline std::optional<xcb_window_t> x11_fenster_von(std::int64_t pid) {
  xcb_connection_t* verbindung = x11_verbindung();
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
  const xcb_atom_t pid_atom = x11_atom("_NET_WM_PID");
  xcb_query_tree_reply_t* baum =
      xcb_query_tree_reply(verbindung, xcb_query_tree(verbindung, wurzel), nullptr);
  if (!baum) {
    return std::nullopt;
  }
  std::optional<xcb_window_t> gefunden;
  const xcb_window_t* kinder = xcb_query_tree_children(baum);
  for (int i = 0; i < xcb_query_tree_children_length(baum) && !gefunden; ++i) {
    xcb_get_property_reply_t* eigenschaft = xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, kinder[i], pid_atom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    xcb_get_window_attributes_reply_t* merkmale = xcb_get_window_attributes_reply(
        verbindung, xcb_get_window_attributes(verbindung, kinder[i]), nullptr);
    const bool sein = eigenschaft && xcb_get_property_value_length(eigenschaft) == 4 &&
                      *static_cast<uint32_t*>(xcb_get_property_value(eigenschaft)) == pid;
    if (sein && merkmale && merkmale->map_state == XCB_MAP_STATE_VIEWABLE) {
      gefunden = kinder[i];
    }
    std::free(eigenschaft);
    std::free(merkmale);
  }
  std::free(baum);
  return gefunden;
}

// One pixel of a window, as 0xRRGGBB.
inline std::optional<std::uint32_t> x11_pixel(xcb_window_t fenster, int x, int y) {
  xcb_connection_t* verbindung = x11_verbindung();
  xcb_get_image_reply_t* bild = xcb_get_image_reply(
      verbindung,
      xcb_get_image(verbindung, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster, static_cast<int16_t>(x),
                    static_cast<int16_t>(y), 1, 1, ~0u),
      nullptr);
  if (!bild || xcb_get_image_data_length(bild) < 4) {
    std::free(bild);
    return std::nullopt;
  }
  std::uint32_t wert = 0;
  std::memcpy(&wert, xcb_get_image_data(bild), 4);
  std::free(bild);
  return wert & 0xFFFFFF;
}
