// Time from starting a program to its first complete picture on the X
// screen: the program is spawned, its top-level window named NAME is found,
// and the window's pixels are read until they stop changing. The first read
// that already shows the final picture ends the measurement.
//   first_paint <name> <program> [args...]
// Prints the milliseconds from spawn to that read, then ends the program.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// A viewable child of the root with this name; without a window manager the
// program's window is one.
std::optional<xcb_window_t> findWindow(xcb_connection_t* c, xcb_window_t root, const std::string& name,
                                       xcb_atom_t utf8, xcb_atom_t netName)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        xcb_get_property_reply_t* title = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], netName, utf8, 0, 256), nullptr);
        if (title && std::string(static_cast<const char*>(xcb_get_property_value(title)),
                                 xcb_get_property_value_length(title)) == name)
            found = children[i];
        std::free(title);
    }
    std::free(tree);
    return found;
}

std::optional<std::uint64_t> pictureHash(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return std::nullopt;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr);
    std::free(geometry);
    if (!image)
        return std::nullopt;
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    const std::uint8_t* data = xcb_get_image_data(image);
    for (int i = 0; i < xcb_get_image_data_length(image); ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    std::free(image);
    return hash;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: first_paint <window name> <program> [args...]\n", stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("first_paint: cannot open the display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");

    const Clock::time_point spawned = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("first_paint: exec");
        _exit(127);
    }

    std::optional<xcb_window_t> window;
    struct Read {
        Clock::time_point at;
        std::uint64_t hash;
    };
    std::vector<Read> reads;
    const auto deadline = spawned + std::chrono::seconds(20);
    // Polls until the picture has not changed for a second.
    while (Clock::now() < deadline) {
        if (!window) {
            window = findWindow(c, root, argv[1], utf8, netName);
        } else if (auto hash = pictureHash(c, *window)) {
            reads.push_back({Clock::now(), *hash});
            const auto firstOfFinal = [&] {
                auto it = reads.end() - 1;
                while (it != reads.begin() && (it - 1)->hash == reads.back().hash)
                    --it;
                return it;
            }();
            if (reads.back().at - firstOfFinal->at >= std::chrono::seconds(1)) {
                std::printf("%.1f\n",
                            std::chrono::duration<double, std::milli>(firstOfFinal->at - spawned).count());
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                xcb_disconnect(c);
                return 0;
            }
        }
        usleep(500);
    }
    std::fputs("first_paint: no steady picture within 20 s\n", stderr);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 1;
}
