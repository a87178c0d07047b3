// artgen MANIFEST OUTDIR: writes the manifest's placeholder pictures, packed sheets (picture
// and plist), sounds (WAV or Ogg Vorbis blips and silences) and fonts (copies of DejaVu Sans under
// the game's names, its licence beside them) under OUTDIR. Exits non-zero when the manifest is
// malformed or a file can't be written.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ArtManifest.h"
#include "Lettering.h"
#include "Painter.h"
#include "SoundFile.h"

#ifndef ARTGEN_FONT_DIR
// Used when the build doesn't name a font folder. The captions' faces and the copied fonts both
// come from it.
#define ARTGEN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
#ifndef ARTGEN_FONT_LICENCE
#define ARTGEN_FONT_LICENCE "/usr/share/doc/fonts-dejavu-core/copyright"
#endif

namespace {

namespace fs = std::filesystem;

// Takes the painter's result as it is: a null surface counts as a file not written. A failure to
// create the folder is ignored, since the PNG write then fails and is reported. The surface still
// belongs to the caller.
bool save(SDL_Surface* s, const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!s || IMG_SavePNG(s, file.c_str()) != 0) {
        std::fprintf(stderr, "artgen: %s: not written: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

// Escapes text for an element's body, where quotes can stay. The result is built in a second
// string, so the ampersand of an escape is never escaped again.
std::string xml(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&')
            o += "&amp;";
        else if (c == '<')
            o += "&lt;";
        else if (c == '>')
            o += "&gt;";
        else
            o += c;
    }
    return o;
}

// Packs the frames, copies each into one atlas and collects its plist entry in the same pass, then
// saves the picture and after it the plist.
bool writeSheet(const art::Sheet& sheet, const fs::path& out, art::Lettering& font) {
    int w = 0, h = 0;
    // packRows also sets w and h, the atlas size. at[i] is the place of sheet.frames[i], so the
    // two lists must keep the same order.
    const std::vector<art::Placement> at = art::packRows(sheet.frames, 1024, w, h);
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!atlas) return false;
    SDL_FillRect(atlas, nullptr, 0);
    std::string frames;
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const art::Picture& f = sheet.frames[i];
        SDL_Surface* s = art::paint(f, font);
        if (!s) continue;
        // Copies colour and alpha unchanged. Blending would darken soft edges: red 200 at alpha
        // 128 over the cleared atlas would be stored as about 100.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect to{at[i].x, at[i].y, f.width, f.height};
        SDL_BlitSurface(s, nullptr, atlas, &to);
        SDL_FreeSurface(s);
        // Serves as both the frame's size and its sourceSize, because frames are packed untrimmed,
        // with offset 0. A 32 by 16 frame at 34,0 reads {{34,0},{32,16}}.
        const std::string size = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        frames += "        <key>" + xml(f.path) +
                  "</key>\n        <dict>\n"
                  "            <key>frame</key><string>{{" +
                  std::to_string(at[i].x) + "," + std::to_string(at[i].y) + "}," + size +
                  "}</string>\n"
                  "            <key>offset</key><string>{0,0}</string>\n"
                  "            <key>rotated</key><false/>\n"
                  "            <key>sourceSize</key><string>" +
                  size + "</string>\n        </dict>\n";
    }
    const bool ok = save(atlas, out / sheet.texturePath());
    SDL_FreeSurface(atlas);
    if (!ok) return false;
    // The plist names the picture without folders: UI/a.png becomes a.png.
    const std::string texture = fs::path(sheet.texturePath()).filename().string();
    std::ofstream plist(out / sheet.path);
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n"
             "    <dict>\n"
          << frames
          << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
             "        <key>format</key><integer>2</integer>\n"
             "        <key>textureFileName</key><string>"
          << xml(texture) << "</string>\n    </dict>\n</dict>\n</plist>\n";
    // Closing flushes the buffer, so a late write error is in the stream's state before it is
    // tested.
    plist.close();
    if (!plist) std::fprintf(stderr, "artgen: %s: not written\n", (out / sheet.path).c_str());
    return bool(plist);
}

const fs::path kFontDir = ARTGEN_FONT_DIR;
// Built from kFontDir, which must stay above: constants in one file are initialised in the order
// they are written.
const fs::path kRegular = kFontDir / "DejaVuSans.ttf", kBold = kFontDir / "DejaVuSans-Bold.ttf";

bool copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // Overwriting lets a second run use the same OUTDIR. This call also resets ec, so a folder
    // that couldn't be made shows up as a failed copy.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        std::fprintf(stderr, "artgen: %s: not copied from %s: %s\n", to.c_str(), from.c_str(), ec.message().c_str());
    return !ec;
}

// Each font under the game's name, and DejaVu's licence in every folder that holds one.
bool writeFonts(const art::Manifest& m, const fs::path& out) {
    bool ok = true;
    for (const art::Font& f : m.fonts) {
        // The copy stands left of && so that it runs even after an earlier failure; swapped, one
        // bad font would skip the rest.
        ok = copyFile(f.bold ? kBold : kRegular, out / f.name) && ok;
        // Fonts in one folder share one licence file, which is simply overwritten.
        ok = copyFile(ARTGEN_FONT_LICENCE, (out / f.name).parent_path() / art::kFontLicence) && ok;
    }
    return ok;
}

bool writeSound(const art::Sound& sound, const fs::path& out) {
    const std::vector<int16_t> samples = art::soundSamples(sound);
    std::vector<uint8_t> bytes;
    std::string error;
    // Only an exact, lower-case .ogg selects Vorbis; any other extension is written as WAV.
    const bool ogg = fs::path(sound.path).extension() == ".ogg";
    if (!ogg) bytes = art::wavFile(samples);
    if (ogg && !art::oggFile(samples, bytes, error)) {
        std::fprintf(stderr, "artgen: %s: not encoded: %s\n", sound.path.c_str(), error.c_str());
        return false;
    }
    const fs::path file = out / sound.path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    f.close();
    if (!f) std::fprintf(stderr, "artgen: %s: not written\n", file.c_str());
    return bool(f);
}

}  // namespace

// Exits with 2 for wrong usage, and with 1 for an unreadable manifest or any failed output.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen MANIFEST|ARTFOLDER OUTDIR\n");
        return 2;
    }
    art::Manifest m;
    std::string error;
    // A path that doesn't exist is no folder, so it goes to read, whose error is then printed.
    const bool folder = fs::is_directory(argv[1]);
    if (!(folder ? art::Manifest::readFolder(argv[1], m, error) : art::Manifest::read(argv[1], m, error))) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const fs::path out = argv[2];
    art::Lettering font(kRegular.string(), kBold.string());
    if (!font.available()) std::fprintf(stderr, "artgen: no font in %s: pictures carry no captions\n", ARTGEN_FONT_DIR);
    // Gathers failures without stopping, so one run reports every file that couldn't be written.
    bool ok = true;
    for (const art::Picture& p : m.pictures) {
        SDL_Surface* s = art::paint(p, font);
        ok = save(s, out / p.path) && ok;
        if (s) SDL_FreeSurface(s);
    }
    for (const art::Sheet& s : m.sheets) ok = writeSheet(s, out, font) && ok;
    for (const art::Sound& s : m.sounds) ok = writeSound(s, out) && ok;
    ok = writeFonts(m, out) && ok;
    // Counts what the manifest lists, including entries whose writing failed.
    std::printf("artgen: %zu pictures, %zu sheets, %zu sounds, %zu fonts\n", m.pictures.size(), m.sheets.size(),
                m.sounds.size(), m.fonts.size());
    return ok ? 0 : 1;
}
