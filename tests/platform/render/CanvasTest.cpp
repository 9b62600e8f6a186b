// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Offscreen.h"
#include "platform/render/PictureSource.h"
#include "platform/render/QrPicture.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/render/SdlCanvas.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

constexpr Color kRed = Color::rgb(0xff0000), kGreen = Color::rgb(0x00ff00), kBlue = Color::rgb(0x0000ff);
constexpr Color kBlack = Color::rgb(0x000000), kWhite = Color::rgb(0xffffff);

/// A border 10 wide, red unless a variant says otherwise, around a blue middle.
constexpr std::string_view kFrame = R"(<svg viewBox="0 0 30 30" data-slice="10 10 10 10" data-colors="#f00 #00f">
  <rect width="30" height="30" fill="currentColor"/><rect x="10" y="10" width="10" height="10" fill="currentColor2"/>
</svg>)";

// Adds up the differences of the three channels and ignores alpha. Against pure red, (250, 5, 0)
// is off by 10 and matches, while (248, 6, 0) is off by 13 and does not. This leaves room for
// rounding and smoothing.
MATCHER_P(IsAbout, wanted, fmt::format("is about rgb({}, {}, {})", wanted.r, wanted.g, wanted.b)) {
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 12;
}

// A node whose drawing each test supplies. `strokes` has to be set before the stage is drawn,
// because calling an empty std::function throws.
class Sketch : public scene::Node {
public:
    std::function<void(Canvas&, const Paint&)> strokes;

private:
    void draw(Canvas& canvas, const Paint& paint) const override { strokes(canvas, paint); }
};

// Records the width of every raster asked of it, so that tests can tell how often and how large a
// picture was rasterised.
class CountingPicture : public PictureSource {
public:
    CountingPicture() : PictureSource({100, 100}) {}
    Bitmap rasterise(int width, int height) const override {
        widths.push_back(width);
        return {width, height};
    }

    // Mutable because rasterise() is const and still has to record the call.
    mutable std::vector<int> widths;
};

class Drawing : public testing::Test {
protected:
    Drawing() {
        // An error trapped while drawing would otherwise go unseen by the test, so it is made a
        // failure.
        errors.setHandler([](const std::string& text) { ADD_FAILURE() << text; });
        // What the tests write lands in the writable directory, so that directory must be searched
        // for the pictures as well.
        files.addSearchPath(files.writableDirectory());
        files.write("art/kit/frame.svg", kFrame);
        // The variant kit/green uses the drawing kit/frame and replaces its first colour. The
        // second is not given and stays blue.
        files.write("art/variants.csv", "picture,drawing,colours\nkit/green,kit/frame,#0f0\n");
        // Both names show the same red square. The tint of 120 turns the second one to green. The
        // comment line and the rows with missing columns are there for the reader of the table to
        // cope with.
        files.write("art/glyphs.csv", "picture,emoji,tint,badge\n# A comment\npets/red,🟥\npets/turned,🟥,120\n");
    }

    /// Draws on black, through `sketch` and whatever has been done to it.
    void draw(std::function<void(Canvas&, const Paint&)> strokes) {
        // The black ground is filled with a default paint, so that it covers the whole stage
        // wherever the sketch has been moved, turned or scaled to.
        sketch.strokes = [strokes](Canvas& canvas, const Paint& paint) {
            canvas.fill({}, {0, 0, 710, 1440}, kBlack);
            strokes(canvas, paint);
        };
        screen.draw(stage);
    }
    void drawPicture(const PictureRef& picture, Rect area) {
        draw([=](Canvas& canvas, const Paint& paint) { canvas.picture(paint, *picture, area); });
    }
    // Steps by 2 because the screen is drawn at half size: one pixel covers two units, so an area
    // of 100 by 100 yields up to 2500.
    int countOf(Color color, Rect area) {
        int count = 0;
        for (float y = area.y; y < area.bottom(); y += 2) {
            for (float x = area.x; x < area.right(); x += 2)
                count += testing::Matches(IsAbout(color))(screen.colorAt({x, y}));
        }
        return count;
    }

    // Declared first and so destroyed last, after everything that may still use files inside it.
    storage::TemporaryDirectory folder;
    storage::Files files{folder / "files", folder / "packaged"};
    ErrorTrap errors;
    ResourceLibrary resources{files};
    scene::Stage stage{errors};
    // At half size the stage of 710 by 1440 units becomes 355 by 720 pixels.
    Offscreen screen{resources, 0.5F};
    // A reference to a node that the scene keeps alive; it is valid as long as the node stays in
    // the scene.
    Sketch& sketch = stage.scene().addChild(std::make_shared<Sketch>());
};

TEST_F(Drawing, ANineSlicePictureKeepsItsBordersInEveryVariant) {
    for (const auto& [url, border] : {std::pair{"ui://kit/frame", kRed}, {"kit/green.png", kGreen}}) {
        // The picture covers x from 100 to 500 and y from 100 to 300, and its borders stay 10
        // wide. So 107 and 293 lie in the border, 113 is already in the middle, and 502 is
        // outside. Stretched as a whole, the left border would reach past x = 230.
        drawPicture(resources.picture(url), {100, 100, 400, 200});
        EXPECT_THAT(screen.colorAt({107, 200}), IsAbout(border));
        EXPECT_THAT(screen.colorAt({300, 293}), IsAbout(border));
        EXPECT_THAT(screen.colorAt({113, 113}), IsAbout(kBlue));
        EXPECT_THAT(screen.colorAt({502, 200}), IsAbout(kBlack));
    }
}

// It is AddressSanitizer that notices an attempt to allocate it.
TEST_F(Drawing, APictureBlownUpBeyondAllMemoryIsLeftOut) {
    // At this scale the 100 units become almost five million pixels on each side.
    sketch.setScale(99999);
    drawPicture(resources.picture("ui://pets/red"), {0, 0, 100, 100});
    EXPECT_THAT(screen.colorAt({5, 5}), IsAbout(kBlack));
}

// Without a GPU each picture that the renderer turns is made whole in memory first: a frame of hundreds of huge ones
// would take seconds, so past a frame's share of such pixels the rest are left out.
TEST_F(Drawing, AFrameHandsTheRendererOnlySoManyTurnedPixels) {
    // Each of them takes more than half of a frame's share.
    constexpr float kSide = 6400;
    // The centre of the stage. The pictures are drawn around the node's origin, so they turn about
    // the point that is read back.
    sketch.setPosition({355, 720});
    sketch.setRotation(30);
    // Draws the pictures on top of each other in one frame and gives the colour at their common
    // centre, where the last one drawn would win.
    const auto turned = [&](const std::vector<PictureRef>& pictures) {
        draw([&](Canvas& canvas, const Paint& paint) {
            for (const PictureRef& picture : pictures)
                canvas.picture(paint, *picture, {-kSide / 2, -kSide / 2, kSide, kSide});
        });
        return screen.colorAt({355, 720});
    };
    const PictureRef red = resources.picture("ui://pets/red"), other = resources.picture("ui://pets/turned");
    // Each picture has to show when it is alone, and the two must differ. Otherwise the check of
    // both together would prove nothing.
    const Color redColour = turned({red});
    const Color otherColour = turned({other});
    ASSERT_THAT(redColour, testing::Not(IsAbout(kBlack)));
    ASSERT_THAT(otherColour, testing::Not(IsAbout(redColour)));
    // The second picture would cover the first. Seeing the colour of the first means that the
    // second was left out.
    EXPECT_THAT(turned({red, other}), IsAbout(redColour));
    // The next frame has its own share.
    EXPECT_THAT(turned({other}), IsAbout(otherColour));
}

TEST_F(Drawing, AGradientGivenInFractionsSpansItsShape) {
    files.write("art/kit/fade.svg", R"svg(<svg width="10" height="10">
      <linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
      <rect width="10" height="10" fill="url(#g)"/></svg>)svg");
    // The middle of the height is halfway from red to blue. If the end at 1 were read as one unit
    // instead of the whole shape, the gradient would be over after a tenth of the height and this
    // point would be blue.
    drawPicture(resources.picture("ui://kit/fade"), {0, 0, 100, 800});
    EXPECT_THAT(screen.colorAt({50, 400}), IsAbout(Color::rgb(0x800080)));
}

TEST_F(Drawing, AGradientOfOneStopPaintsItsColourThroughout) {
    // The rasteriser read past the end of a lone stop, and valgrind saw it.
    files.write("art/kit/lone.svg", R"svg(<svg width="10" height="10">
      <radialGradient id="g"><stop offset="0.5" stop-color="#0f0"/></radialGradient>
      <rect width="10" height="10" fill="url(#g)"/></svg>)svg");
    drawPicture(resources.picture("ui://kit/lone"), {0, 0, 100, 100});
    // The two points lie on either side of the stop. The centre is at offset 0, before the stop at
    // 0.5, and this corner is 0.57 of the box away from it, beyond the radius of 0.5.
    EXPECT_THAT(screen.colorAt({10, 10}), IsAbout(kGreen));
    EXPECT_THAT(screen.colorAt({50, 50}), IsAbout(kGreen));
}

TEST_F(Drawing, TheDrawingsOwnAttributesKeepTheirMeaningWhateverTheyHold) {
    // The fill on the first tag comes after the quoted title. If the title's escaped quotes came
    // out as plain ones, the attribute would end early and the green would be lost.
    files.write("art/kit/quoted.svg",
                R"svg(<svg viewBox="0 0 10 10" data-title="&quot;a &gt; b&quot; &amp; c" fill="#0f0">
      <rect data-title="&quot;a &gt; b&quot;" width="10" height="10"/></svg>)svg");
    drawPicture(resources.picture("ui://kit/quoted"), {0, 0, 100, 100});
    EXPECT_THAT(screen.colorAt({50, 50}), IsAbout(kGreen));
}

TEST_F(Drawing, AColourStandsInForAValueOnlyAndIsEscapedThere) {
    // Were the element's name coloured, the drawing would not be read; were the quote left as it is, the second fill
    // would win.
    files.write(
        "art/kit/named.svg",
        R"svg(<svg viewBox="0 0 10 10"><currentColor/><rect width="10" height="10" fill="currentColor"/></svg>)svg");
    const storage::Path file = *files.find("art/kit/named.svg");
    // The colour closes the attribute and adds another fill, unless its quotes are escaped when it
    // is put in.
    drawPicture(svgPicture(file, {R"(#0f0" fill="#f00)"}), {0, 0, 100, 100});
    EXPECT_THAT(screen.colorAt({50, 50}), IsAbout(kGreen));
    // Which colours a drawing is in decides the pixels that are kept for it.
    EXPECT_EQ(svgPicture(file, {"#0f0"})->identity(), svgPicture(file, {"#0f0"})->identity());
    // If both colours shared an identity, the raster kept for the green one would be shown for the
    // red one.
    EXPECT_NE(svgPicture(file, {"#0f0"})->identity(), svgPicture(file, {"#f00"})->identity());
}

TEST_F(Drawing, APngTakesThePlaceOfAGlyphOrADrawingAndKeepsItsSize) {
    drawPicture(resources.picture("ui://pets/turned"), {0, 0, 100, 100});
    // The source is a red square, so green that clearly outweighs red shows that the tint was
    // applied.
    EXPECT_GT(screen.colorAt({50, 50}).g, 2 * screen.colorAt({50, 50}).r);

    for (const char* file : {"art/pets/turned.png", "art/kit/frame.png"}) {
        // Saves the green variant, with its blue middle, at three times its size of 30, once under
        // the name of the glyph and once under that of the drawing.
        ASSERT_TRUE(savePng(*resources.picture("ui://kit/green"), {90, 90}, files.writableDirectory() / file));
    }
    // Both names have been resolvable since before the PNGs were written, so the library has to
    // look again.
    resources.refresh();
    drawPicture(resources.picture("ui://pets/turned"), {0, 0, 100, 100});
    EXPECT_THAT(screen.colorAt({50, 50}), IsAbout(kBlue));
    // The size stays that of the drawing, not the PNG's 90 pixels, so a layout doesn't change when
    // a picture is replaced.
    EXPECT_EQ(resources.picture("ui://kit/frame")->size(), (Size{30, 30}));
    drawPicture(resources.picture("ui://kit/frame"), {0, 0, 400, 400});
    EXPECT_THAT(screen.colorAt({3, 200}), IsAbout(kGreen));
    // The borders are still 10 units wide, so 60 is well inside the blue middle. Were the PNG
    // stretched as a whole, the green border would reach to 133.
    EXPECT_LT(screen.colorAt({60, 200}).g, 40);
}

TEST_F(Drawing, APathThatHoldsNoFileNamesThePictureOfThatName) {
    // With or without its extension, whatever the extension is; a path to the file itself is that file.
    for (const char* path : {"kit/frame.png", "kit/frame.svg", "kit/frame", "art/kit/frame.svg"}) {
        const PictureRef picture = resources.picture(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->size(), (Size{30, 30})) << path;
    }
    // Cut at its dot, this path would become kit/frame, which exists, and the wrong picture would
    // be found.
    EXPECT_FALSE(resources.picture("kit/frame.v2/sketch")) << "a dot in a folder's name starts no extension";
}

TEST_F(Drawing, AMissingPictureIsNullAndABrokenOneNamesItsLine) {
    files.write("art/kit/junk.png", "not a picture");
    // A file that can't be read as a picture counts as missing, just as an empty name does. The
    // broken drawings below throw instead.
    for (const char* url : {"", "ui://kit/none", "ui://kit/junk", "none.png"})
        EXPECT_EQ(resources.picture(url), nullptr);
    // The inner drawing would size the whole raster.
    for (const char* drawing : {"<svg>\n<rect></svg>", R"(<svg viewBox="0 0 1 6"><g>
        <svg height="-1"/></g></svg>)"}) {
        files.write("art/kit/broken.svg", drawing);
        EXPECT_THAT([&] { resources.picture("ui://kit/broken"); },
                    testing::ThrowsMessage<Slip>(testing::HasSubstr("broken.svg:2")))
            << drawing;
    }
}

TEST_F(Drawing, ADrawingOutOfAllProportionIsRefusedWhereTheRasteriserWouldOverflow) {
    // The line break puts all 70 nested groups on the second line, the one that the message has to
    // name.
    std::string deep = "<svg viewBox=\"0 0 8 4\">\n";
    for (int depth = 0; depth < 70; ++depth) deep += "<g>";
    for (int depth = 0; depth < 70; ++depth) deep += "</g>";
    // Pairs a drawing with the part of the message that names its line and problem. Transforms
    // count as a product: scale(200) is accepted on the first line, and the inner factor of 60
    // makes it 12,000, so the second line is the one blamed. With the style sheet it is 200 times
    // 200, and skewX(89.999) alone shears by about 57,000.
    const struct {
        std::string drawing;
        std::string_view problem;
    } refused[] = {
        // What the drawings' fuzzer found: a huge shape in a box next to nothing high overflowed to infinity.
        {"<svg width=\"8\" height=\"1e-30\">\n<rect width=\"3e38\" height=\"4\"/></svg>", "odd.svg:2: a number"},
        {"<svg width=\"8\" height=\"4\">\n<path d=\"M0 0L1e999 4z\"/></svg>", "odd.svg:2: a number"},
        {"<svg width=\"8\" height=\"4\" viewBox=\"0 0 8 1e-30\"><rect width=\"8\" height=\"4\"/></svg>",
         "odd.svg:1: the drawing's view box"},
        {"<svg viewBox=\"0 0 8 4\"><g transform=\"scale(200)\">\n<g transform=\"matrix(0 60 60 0 0 0)\"/></g></svg>",
         "odd.svg:2: the drawing's transforms"},
        {"<svg viewBox=\"0 0 8 4\">\n<rect width=\"8\" height=\"4\" style=\"fill:red;transform:skewX(89.999)\"/></svg>",
         "odd.svg:2: the drawing's transforms"},
        {deep + "</svg>", "odd.svg:2: the drawing is nested too deeply"},
        // Also from the fuzzer: a transform without its bracket had the rasteriser turn by numbers it never read.
        {"<svg viewBox=\"0 0 8 4\">\n<g transform=\"rotate45)\"/></svg>", "odd.svg:2: a transform"},
        {"<svg viewBox=\"0 0 8 4\">\n<g transform=\"translate(1) matrix(1 2)\"/></svg>", "odd.svg:2: a transform"},
        // The rasteriser reads a transform's arguments past anything else, and applies a style sheet to a class.
        {"<svg viewBox=\"0 0 8 4\">\n<rect width=\"8\" height=\"4\" transform=\"translate(x3e38)\"/></svg>",
         "odd.svg:2: a transform"},
        {"<svg viewBox=\"0 0 8 4\">\n<style>.a{fill:#0f0}.b{stroke-width:3e38}</style></svg>", "odd.svg:2: a number"},
        {"<svg viewBox=\"0 0 8 4\"><style><![CDATA[.a{transform:scale(200)}]]></style><g class=\"a\">\n"
         "<rect class=\"a\" width=\"8\" height=\"4\"/></g></svg>",
         "odd.svg:2: the drawing's transforms"},
    };
    for (const auto& [drawing, problem] : refused) {
        files.write("art/kit/odd.svg", drawing);
        EXPECT_THAT([&] { resources.picture("ui://kit/odd"); },
                    testing::ThrowsMessage<Slip>(testing::HasSubstr(std::string(problem))))
            << drawing;
    }
    // At the bounds: colours and names hold digits that are not numbers, and moving stretches nothing.
    files.write("art/kit/wide.svg", R"svg(<svg viewBox="0 0 10 10"><linearGradient id="g1e99"/>
      <g transform="translate(5) scale(1 10)"><rect x="-5e4" width="1e5" height="1" fill="#00ff00"/></g></svg>)svg");
    // The rectangle is 1 high and is stretched tenfold to fill the box. The id holds "1e99", which
    // must not be taken for a number that is too large.
    drawPicture(resources.picture("ui://kit/wide"), {0, 0, 100, 100});
    EXPECT_THAT(screen.colorAt({50, 50}), IsAbout(kGreen));
}

TEST_F(Drawing, APictureIsRasterisedForItsPixelsAndATweenReusesAFewRasters) {
    const auto picture = std::make_shared<CountingPicture>();
    drawPicture(picture, {0, 0, 120, 120});
    // 120 units are 60 pixels on the half-size screen, so the picture is rasterised at 60 instead
    // of its own 100.
    EXPECT_THAT(picture->widths, testing::ElementsAre(60));
    // Takes about 70 steps, from 6 to 90 pixels wide. One raster per step would give about 70
    // entries; the bound of four includes the one made above.
    for (float scale = 0.1F; scale < 1.5F; scale += 0.02F) {
        sketch.setScale(scale);
        drawPicture(picture, {0, 0, 120, 120});
    }
    EXPECT_LE(picture->widths.size(), 4U);
}

TEST_F(Drawing, RastersThatGoUnusedAreDroppedOnceTheyExceedTheBudget) {
    auto first = std::make_shared<CountingPicture>();
    // Doesn't keep the picture alive, so it shows whether anything else still does.
    const std::weak_ptr<CountingPicture> watch = first;
    // Gives the test's own reference away. The sketch holds another until its strokes are replaced
    // by the next draw, and from then on only what is kept for drawing can hold the picture.
    drawPicture(std::exchange(first, nullptr), {0, 0, 100, 100});
    // Each of these rasters is 1024 pixels square, so the eight together have more than 8 million
    // pixels. The small first picture has gone unused the longest by then.
    for (int i = 0; i < 8; ++i) drawPicture(std::make_shared<CountingPicture>(), {0, 0, 2048, 2048});
    EXPECT_TRUE(watch.expired());
}

TEST_F(Drawing, RastersUnseenForMinutesAreDroppedWhateverTheBudget) {
    auto kept = std::make_shared<CountingPicture>(), forgotten = std::make_shared<CountingPicture>();
    const std::weak_ptr<CountingPicture> watchKept = kept, watchForgotten = forgotten;
    drawPicture(std::exchange(forgotten, nullptr), {0, 0, 100, 100});
    for (int minute = 1; minute <= 8; ++minute) {
        // Moves the stage's clock by 60 seconds, so that the test needs no real waiting.
        stage.update(60);
        drawPicture(kept, {0, 0, 100, 100});
        // The forgotten picture must survive five minutes and be gone in the sixth. Both sides of
        // the limit are checked, because dropping it too early is as wrong as keeping it.
        EXPECT_EQ(watchForgotten.expired(), minute > 5) << "after " << minute << " minutes";
    }
    kept.reset();
    EXPECT_FALSE(watchKept.expired());
    // One raster served all eight draws, so being seen each minute kept it from being dropped and
    // made again.
    EXPECT_EQ(watchKept.lock()->widths.size(), 1U);
}

TEST_F(Drawing, ClipsNestAndAnEmptyOneHidesEverything) {
    draw([](Canvas& canvas, const Paint& paint) {
        canvas.pushClip(paint, {100, 100, 200, 200});
        canvas.fill(paint, {0, 0, 700, 700}, kRed);
        // The first inner clip overlaps the outer one from 200 to 300. The second lies wholly
        // outside it, so nothing may show through.
        for (const Rect inner : {Rect{200, 200, 300, 300}, Rect{400, 400, 50, 50}}) {
            canvas.pushClip(paint, inner);
            canvas.fill(paint, {0, 0, 700, 700}, kGreen);
            // Takes back the inner clip alone. The outer one has to be in force again for the next
            // round.
            canvas.popClip();
        }
        canvas.popClip();
    });
    EXPECT_THAT(screen.colorAt({150, 150}), IsAbout(kRed));
    EXPECT_THAT(screen.colorAt({250, 250}), IsAbout(kGreen));
    // Inside the second inner clip but outside the outer one. Green here would mean that the inner
    // clip had replaced the outer one, or that an empty clip was taken for none.
    EXPECT_THAT(screen.colorAt({420, 420}), IsAbout(kBlack));
}

TEST_F(Drawing, EachFrameStartsClearedThoughItsFirstPictureMayCoverItAll) {
    files.write("art/kit/solid.svg",
                R"svg(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)svg");
    const PictureRef solid = resources.picture("ui://kit/solid");
    constexpr Uint32 kCleared = 0x0b0814, kSolid = 0xff0000;
    // Wider than the stage, so that bars stand on either side of it.
    const auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, 400, 720, 32, kOpaqueTextureFormat), "a surface");
    // Draws straight into the surface's memory, so the surface is declared first and is destroyed
    // after the renderer.
    const auto renderer = own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer");
    SdlCanvas canvas(renderer.get(), resources.fonts(), nullptr, surface.get());
    const auto colorAt = [&](int x, int y) {
        // SDL may hold drawing commands back in a batch. Without the flush, the pixels could still
        // be those from before the frame.
        SDL_RenderFlush(renderer.get());
        // The rows are 400 pixels of 4 bytes each. The mask drops the top byte, which holds no
        // colour.
        return static_cast<const Uint32*>(surface->pixels)[y * 400 + x] & 0xffffff;
    };
    // The picture covers the whole stage, its left half, or nothing, so a frame that skips the
    // clearing is caught wherever the picture leaves a gap.
    for (const float width : {710.0F, 355.0F, 0.0F}) {
        SCOPED_TRACE(width);
        // A colour that no frame draws. Any pixel that is neither cleared nor painted would show
        // it.
        SDL_FillRect(surface.get(), nullptr, 0x00ff00);
        sketch.strokes = [&](Canvas& on, const Paint& paint) {
            if (width > 0) on.picture(paint, *solid, {0, 0, width, 1440});
        };
        canvas.drawFrame(stage);
        // The stage is 355 pixels wide on a surface of 400, which leaves a bar of about 22 on each
        // side. The first and the last column are therefore always bars.
        EXPECT_EQ(colorAt(0, 360), kCleared);
        EXPECT_EQ(colorAt(399, 360), kCleared);
        EXPECT_EQ(colorAt(30, 360), width > 0 ? kSolid : kCleared);
        // Column 370 is at about 695 units on the stage, which the full width covers and the half
        // does not. Column 30 is at about 15, inside both.
        EXPECT_EQ(colorAt(370, 360), width == 710 ? kSolid : kCleared);
    }
}

TEST_F(Drawing, AFrameThatDrawsOnlyWhatChangedGivesThePixelsOfOneDrawnWhole) {
    files.write("art/kit/solid.svg",
                R"svg(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)svg");
    const PictureRef solid = resources.picture("ui://kit/solid");
    const PictureRef frame = resources.picture("ui://kit/frame");
    const PictureRef emoji = resources.picture("ui://pets/red");
    const auto surfaceAndRenderer = [] {
        auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, 400, 720, 32, kOpaqueTextureFormat), "a surface");
        auto renderer = own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer");
        return std::pair{std::move(surface), std::move(renderer)};
    };
    const auto [surface, renderer] = surfaceAndRenderer();
    // The last argument turns on drawing just what changed. The canvas used for comparison below
    // leaves it out.
    SdlCanvas changes(renderer.get(), resources.fonts(), nullptr, surface.get(), true);

    // Each step changes the one before: a stroke moves, grows over a turned picture, goes, comes, or stays. Without
    // the ground, the frame's first stroke is clipped, and the bars' colour shows through.
    struct Step {
        Vec2 text;
        float frameWidth;
        bool turned;
        bool dot;
        // Steps that list four values keep the ground; the last two turn it off.
        bool ground = true;
    };
    Step step{};
    // Reads `step` when the stage is drawn, so assigning to it changes the next frame for both
    // canvases.
    sketch.strokes = [&](Canvas& canvas, const Paint& paint) {
        canvas.pushClip(paint, {0, 0, 200, 100});
        canvas.text(paint, "1", {10, 10}, {40, false}, kWhite, std::nullopt);
        canvas.popClip();
        if (step.ground) canvas.picture(paint, *solid, {0, 0, 710, 1440});
        canvas.fill(paint, {100, 900, 300, 200}, kBlue);
        canvas.picture(paint, *frame, {60, 300, step.frameWidth, 200});
        Paint turned = paint;
        // Turns the picture by about 20 degrees and moves it to (420, 320). The frame ends at 260
        // when it is 200 wide and at 540 when it is 480 wide, so it is the growing that makes the
        // two overlap.
        turned.transform = paint.transform * Transform{0.94F, 0.34F, -0.34F, 0.94F, 420, 320};
        if (step.turned) canvas.picture(turned, *emoji, {0, 0, 150, 150});
        canvas.text(paint, "塔 12", step.text, {40, true}, kGreen, kBlack);
        if (step.dot) canvas.fill(paint, {500, 1200, 30, 30}, kWhite);
    };
    // One canvas lives through all the steps, so each frame builds on the one before. Two
    // neighbouring steps are equal, which covers a frame in which nothing changes.
    for (const Step next :
         {Step{{20, 20}, 200, true, false}, Step{{20, 60}, 200, true, false}, Step{{20, 60}, 480, true, false},
          Step{{20, 60}, 480, false, false}, Step{{20, 60}, 480, false, true}, Step{{20, 60}, 480, false, true},
          Step{{300, 1000}, 300, true, false}, Step{{300, 1000}, 300, true, false, false},
          Step{{300, 900}, 300, false, false, false}}) {
        step = next;
        changes.drawFrame(stage);
        SDL_RenderFlush(renderer.get());
        // A new surface and canvas for each step, so that the comparison has no earlier frame to
        // lean on.
        const auto [wholeSurface, wholeRenderer] = surfaceAndRenderer();
        SdlCanvas whole(wholeRenderer.get(), resources.fonts(), nullptr, wholeSurface.get());
        whole.drawFrame(stage);
        SDL_RenderFlush(wholeRenderer.get());
        const auto pixels = [](const SDL_Surface& of) {
            const auto* const bytes = static_cast<const std::uint8_t*>(of.pixels);
            // The pitch is the length of a row in bytes, including any padding, so this copies the
            // surface's whole memory.
            return std::vector<std::uint8_t>(bytes, bytes + std::ptrdiff_t{of.pitch} * of.h);
        };
        // Compares byte for byte without tolerance: even a slight difference at the edge of a
        // redrawn area would show as a seam.
        EXPECT_EQ(pixels(*surface), pixels(*wholeSurface))
            << "text at " << step.text.x << ", frame " << step.frameWidth << " wide";
    }
}

TEST_F(Drawing, PicturesAreTurnedMirroredGreyedAndAdded) {
    const PictureRef frame = resources.picture("ui://kit/frame");
    sketch.setPosition({300, 300});
    sketch.setRotation(90);
    drawPicture(frame, {0, 0, 200, 60});
    // A quarter turn about (300, 300) takes a point (x, y) of the picture to (300 - y, 300 + x).
    // This pixel is therefore (100, 30), the centre of the area, which is blue.
    EXPECT_THAT(screen.colorAt({270, 400}), IsAbout(kBlue));

    sketch.setRotation(0);
    sketch.setScale({-1, 1});
    sketch.setGreyed(true);
    drawPicture(frame, {0, 0, 200, 60});
    // Mirrored, x runs to the left from 300, so this is the point (100, 4), in the red top border.
    EXPECT_THAT(screen.colorAt({200, 304}), IsAbout(greyed(kRed)));

    sketch.setGreyed(false);
    sketch.setBlend(Blend::add);
    draw([&](Canvas& canvas, const Paint& paint) {
        canvas.fill(paint, {0, 0, 200, 60}, kGreen);
        canvas.picture(paint, *frame, {0, 0, 200, 60});
    });
    // The node is still mirrored, so this is the blue middle of the frame, added to the green
    // below it. Drawn normally, it would be plain blue.
    EXPECT_THAT(screen.colorAt({200, 330}), IsAbout(Color::rgb(0x00ffff)));
}

TEST_F(Drawing, TextStaysInItsMeasuredBoxWithAnOutlineAndEmojiInTheirOwnColours) {
    // Static, so that the lambdas below can use it without capturing it.
    static constexpr Font kFont{60, true};
    EXPECT_FLOAT_EQ(resources.advance(U'塔', kFont), 60);
    // The selector that asks for the emoji form of a character takes no room of its own, or it
    // would leave a gap in the text.
    EXPECT_EQ(resources.advance(U'\uFE0F', kFont), 0);
    draw([](Canvas& canvas, const Paint& paint) { canvas.text(paint, "塔🟦", {20, 20}, kFont, kGreen, kRed); });

    // The first character spans 20 to 80, its advance of 60. The box starts 4 further left to
    // leave room for the outline.
    const Rect box{16, 20, 64, resources.lineHeight(kFont)};
    EXPECT_GT(countOf(kGreen, box), 100);
    EXPECT_GT(countOf(kRed, box), 50);
    // The larger area holds no more green than the box, so no part of the character lies outside
    // what was measured.
    EXPECT_EQ(countOf(kGreen, {0, 0, 200, 140}), countOf(kGreen, box));
    // The second character starts at 80 and this point is inside it. It stays blue although the
    // text is green.
    EXPECT_GT(screen.colorAt({115, 60}).b, 150);
}

TEST_F(Drawing, ACharacterBlendedByTheCanvasShowsToo) {
    static constexpr Font kFont{60, true};
    const Rect box{16, 20, 64, resources.lineHeight(kFont)};
    draw([](Canvas& canvas, const Paint& paint) { canvas.text(paint, "塔", {20, 20}, kFont, kGreen, std::nullopt); });
    // The same threshold as in the outlined case, so a character that came out empty or as a few
    // stray pixels fails.
    EXPECT_GT(countOf(kGreen, box), 100);
    // Untinted, the same character is drawn by the renderer, from the atlas's texture.
    draw([](Canvas& canvas, const Paint& paint) { canvas.text(paint, "塔", {20, 20}, kFont, kWhite, std::nullopt); });
    EXPECT_GT(countOf(kWhite, box), 100);
}

TEST_F(Drawing, ACaptureSavesTheFrameAndAQrCodeHasItsFinderPattern) {
    std::vector<bool> results;
    // A plain file with this name makes "file/screen.png" impossible to save, because its parent
    // is not a folder.
    files.write("file", "");
    for (const char* name : {"shots/screen.png", "file/screen.png"}) {
        // Only asks for a capture. The frame drawn afterwards is what gets saved, and the
        // callbacks run in the order of the requests.
        stage.capture(files.writableDirectory() / name, sketch.lifetime(),
                      [&](bool saved) { results.push_back(saved); });
    }
    // 21 modules and their margin, 20 units each.
    drawPicture(qrPicture("lair"), {0, 0, 580, 580});
    EXPECT_THAT(results, testing::ElementsAre(true, false));

    // Shows the saved frame over the whole stage, so the points below have the same coordinates as
    // when the code was drawn.
    drawPicture(resources.picture("shots/screen.png"), {0, 0, 710, 1440});
    // 580 units are 29 modules: 21 and a margin of 4 on each side, so the code starts at 80. At y
    // = 150, 70 is margin, 90 the dark outer ring of the finder pattern and 110 the light ring
    // inside it.
    EXPECT_THAT(screen.colorAt({70, 150}), IsAbout(kWhite));
    EXPECT_THAT(screen.colorAt({90, 150}), IsAbout(kBlack));
    EXPECT_THAT(screen.colorAt({110, 150}), IsAbout(kWhite));
    // The largest QR code holds 2953 bytes, so this text fits in none and there is no picture.
    EXPECT_EQ(qrPicture(std::string(5000, 'x')), nullptr);
}

}  // namespace
}  // namespace lair::render
