#pragma once
// The window and its frame loop: the only code that talks to SDL's video,
// event queue and clock.
#include <stdexcept>
#include <string>

#include "app/scene_manager.h"
#include "gfx/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace app {

// No display, or the media layer would not start.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Platform {
public:
    Platform();  // initialises video, events, timer, text and PNG loading
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    int desktop_width() const;
    std::string program_dir() const;
    // Window of the logical size, resizable, presented scaled with its proportions kept.
    void open_window(int w, int h, const char* title);
    void present(const gfx::Image& frame);
    // Runs the frame loop until a quit request.
    void run(SceneManager& manager, int fps);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// Tells the user that the program cannot start, and why: the line
// "Poutrix ne peut pas démarrer. <cause>" on the standard error and in a
// message box.
void report_startup_error(const std::string& cause);

}  // namespace app
