/*
 * Opens an address through SDL; a failure is only logged.
 */
#include "platform/host/Browser.h"

#include <SDL.h>

namespace lair::host {

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace lair::host
