// The least that a program like ours can do: open a window and draw one line in our font. Prints the processor seconds
// that this took since the process began.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <ctime>

int main() {
    constexpr long kSimplifiedChineseFace = 2;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 462, 936, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font =
        TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 24, kSimplifiedChineseFace);
    if (!renderer || !font) return 1;

    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "黑石塔 第1层", {255, 255, 255, 255});
    const SDL_Rect place{0, 0, line->w, line->h};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &place);
    SDL_RenderPresent(renderer);
    std::printf("%f\n", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}
