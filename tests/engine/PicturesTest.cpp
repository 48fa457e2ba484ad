/*
 * Checks that a picture's size can be told from its header alone, that this size agrees with a
 * full decode, and that oversized or foreign pictures are turned away before memory is spent on
 * them. The helpers make the encoded input, either through temporary files or by writing bare
 * headers byte by byte. Bitmap::SizeOf is the shared measure, and the later tests go on to
 * Bitmap::Load and Texture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "support/Bombs.h"
#include "support/Fakes.h"
#include "support/LogWatch.h"
#include "support/Resident.h"

namespace rivetta {
namespace {

using namespace std::string_view_literals;

// Three by five pixels, in each of the three kinds of WebP.
constexpr std::string_view lossless =
    "\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00\x2f\x02\x00\x01"
    "\x10\x07\x10\xfd\x8f\xfe\x05\x22\xa2\xff\x01\x00"sv;
constexpr std::string_view lossy =
    "\x52\x49\x46\x46\x38\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x2c\x00\x00\x00\x90\x01\x00\x9d"
    "\x01\x2a\x03\x00\x05\x00\x02\xc0\x4c\x25\xa0\x02\x74\xba\x00\x03\x98\x00\xfe\xee\x43\x1f\xee\x6c"
    "\x73\x8b\x70\x57\xff\x6d\x0f\xff\x5a\x1f\xfe\xb4\x3f\xe9\x40\x00"sv;
constexpr std::string_view extended =
    "\x52\x49\x46\x46\x5e\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x58\x0a\x00\x00\x00\x10\x00\x00\x00"
    "\x02\x00\x00\x04\x00\x00\x41\x4c\x50\x48\x0a\x00\x00\x00\x01\x07\xd0\xbf\x88\x08\x44\x44\xff\x03"
    "\x56\x50\x38\x20\x2e\x00\x00\x00\xb0\x01\x00\x9d\x01\x2a\x03\x00\x05\x00\x02\xc0\x4c\x25\xa0\x02"
    "\x74\x01\x0e\xfe\x02\xec\x00\xfe\xf8\x47\x2a\x3f\xf6\xd0\xff\xff\x6d\x0f\xff\xf6\xd0\xff\xa8\xef"
    "\x06\xc9\x14\xe4\x80\x00"sv;

// A view without a copy, so the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The size that decoding the whole picture gives.
std::optional<PixelRect> DecodedSize(std::string_view encoded) {
  // Goes through the full decoder on purpose, to have a second opinion that does not rest on
  // SizeOf.
  const std::optional<Bitmap> picture = Bitmap::Decode(BytesOf(encoded));
  if (!picture) return std::nullopt;
  return PixelRect{0, 0, picture->width, picture->height};
}

std::string PngOf(const Bitmap& picture) {
  // SavePng writes to a file, so the bytes take a detour over the disk. The folder lives until the
  // return value has been read.
  const TemporaryFolder folder;
  EXPECT_TRUE(picture.SavePng(folder.path / "picture.png"));
  return FileSystem{}.Read(folder.path / "picture.png");
}

std::string JpegOf(int width, int height) {
  const TemporaryFolder folder;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(IMG_SaveJPG(surface, (folder.path / "picture.jpg").c_str(), 90), 0);
  SDL_FreeSurface(surface);
  return FileSystem{}.Read(folder.path / "picture.jpg");
}

// The start of a JPEG, up to the end of its frame header.
std::string JpegHeader(int width, int height) {
  // The length is given because the literal holds zero bytes, at the first of which the string
  // would otherwise end.
  std::string bytes(
      "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xc0\x00\x11\x08", 25);
  // JPEG puts the height first, and the high byte before the low: 30000 is written as 75 30.
  for (const int side : {height, width})
    bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
  return bytes + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

// The start of an extended WebP, up to its canvas size.
std::string WebPHeader(int width, int height) {
  // Again an explicit length, for the zeros within.
  std::string bytes("RIFF\x00\x00\x01\x00WEBPVP8X\x0a\x00\x00\x00\x00\x00\x00\x00", 24);
  // The canvas is stored as side minus one, in three bytes with the lowest first: 16384 becomes
  // 16383, written as ff 3f 00.
  for (const int side : {width - 1, height - 1}) {
    for (int shift : {0, 8, 16}) bytes.push_back(static_cast<char>(side >> shift & 0xff));
  }
  return bytes;
}

TEST(EncodedPictures, TheHeaderTellsTheSizeThatDecodingGives) {
  std::vector<std::pair<std::string, std::string>> pictures = {
      {"lossless", std::string(lossless)},
      {"lossy", std::string(lossy)},
      {"extended", std::string(extended)},
      {"png", PngOf(Bitmap(3, 5))},
      {"widest png", BlackPng(Bitmap::largestSide, 2)},
      {"jpeg", JpegOf(3, 5)}};
  // Pictures of the game's own join the handmade ones, which covers encoder settings that the
  // small samples do not.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath("rooms"))) {
    const std::string kind = entry.path().extension().string();
    if (kind == ".webp" || kind == ".png")
      pictures.emplace_back(entry.path().string(), FileSystem{}.Read(entry));
  }
  // Only six entries are made by hand, so this fails if the folder turns out to be nearly empty,
  // instead of letting the loop pass on too little.
  ASSERT_GT(pictures.size(), 50u);
  for (const auto& [name, bytes] : pictures) {
    const std::optional<PixelRect> decoded = DecodedSize(bytes);
    // Without this, a picture that neither way can read would count as agreement, as both would
    // give nothing.
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(Bitmap::SizeOf(BytesOf(bytes)), decoded) << name;
  }
}

TEST(EncodedPictures, AHeaderCutShortOrOfAnotherKindGivesNoSize) {
  const std::string png = PngOf(Bitmap(3, 5));
  const std::string jpeg = JpegHeader(3, 5);
  // The cuts fall just short of the full size. JpegHeader, for one, writes 25 bytes and then four
  // for the two sides, so 28 loses the last byte of the width. The views into png and jpeg need
  // those strings alive.
  const std::string_view cases[] = {
      "", "Hello", lossless.substr(0, 24), lossy.substr(0, 29), extended.substr(0, 29),
      std::string_view(png).substr(0, 23), std::string_view(jpeg).substr(0, 28),
      // A JPEG whose scan comes before any frame header, and one whose segments overrun it.
      "\xff\xd8\xff\xda\x00\x02\xff\xc0\x00\x11\x08\x00\x05\x00\x03"sv,
      "\xff\xd8\xff\xe0\xff\xff\xff\xc0\x00\x11\x08\x00\x05\x00\x03"sv,
      // A lossless stream without its signature byte, and a lossy one without its start code.
      "RIFF\x1c\x00\x00\x00WEBPVP8L\x0f\x00\x00\x00\x00\x02\x00\x01\x10"sv,
      "RIFF\x38\x00\x00\x00WEBPVP8 \x2c\x00\x00\x00\x90\x01\x00\x00\x00\x00\x03\x00\x05\x00"sv};
  for (const std::string_view bytes : cases)
    EXPECT_EQ(Bitmap::SizeOf(BytesOf(bytes)), std::nullopt) << bytes.size();
}

// Decoding would take the memory that the header asks for, so each is refused from its header, on every way
// to a picture, in no time and without a megabyte more.
TEST(EncodedPictures, ThoseLargerThanATextureOrOfAnotherKindAreRefusedBeforeDecoding) {
  struct Case {
    std::string name, bytes;
    // Empty when the kind is not recognised. An oversized picture still has its size reported;
    // refusing it is left to the ways of loading.
    std::optional<PixelRect> size;
    std::string warning;
  };
  // The JPEG and WebP are headers with no picture behind them, so a decoder that got to work on
  // them would fail for another reason and the expected warning would be absent.
  const Case cases[] = {
      {"bomb", BlackPng(20000, 20000), PixelRect{0, 0, 20000, 20000},
       "A picture of 20000 x 20000 pixels is refused"},
      {"wide", BlackPng(4097, 1), PixelRect{0, 0, 4097, 1}, "4097 x 1 pixels is refused"},
      {"tall", BlackPng(1, 70000), PixelRect{0, 0, 1, 70000}, "1 x 70000 pixels is refused"},
      {"jpeg", JpegHeader(30000, 20000), PixelRect{0, 0, 30000, 20000}, "30000 x 20000 pixels is refused"},
      {"webp", WebPHeader(16384, 5000), PixelRect{0, 0, 16384, 5000}, "16384 x 5000 pixels is refused"},
      {"gif", std::string("GIF89a\x20\x4e\x20\x4e\x00\x00\x00", 13), std::nullopt, "not PNG, JPEG or WebP"},
  };
  const TemporaryFolder folder;
  for (const auto& [name, bytes, size, warning] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Bitmap::SizeOf(BytesOf(bytes)), size);
    // The names carry no extension, so Load has to judge the file by its content.
    FileSystem{}.Write(folder.path / name, bytes);
    LogWatch log;
    // Taken before the attempts, because the peak covers the whole life of the process and only
    // its growth says something about them.
    const double peak = Resident::Now().peakMB;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Bitmap::Decode(BytesOf(bytes)));
    EXPECT_FALSE(Bitmap::Load(folder.path / name));
    EXPECT_FALSE(Texture::FromEncoded(bytes));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
    // Decoding the first case would need 20000 * 20000 * 4 bytes, or 1600 MB, well above this
    // margin.
    EXPECT_LT(Resident::Now().peakMB - peak, 200);
    // An oversized picture is reported by Decode, Load and FromEncoded alike, which makes three.
    // For the kind that is not recognised, two warnings are expected from the same three calls.
    EXPECT_EQ(log.Count(warning), size ? 3 : 2);
  }
}

TEST(EncodedPictures, ABodyThatCannotBeDecodedIsReportedWhenDrawn) {
  // Making the texture takes only the header; the pixels are decoded when LoadPixels asks for
  // them.
  const TexturePtr whole = Texture::FromEncoded(std::string(lossless));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), Vec2(3, 5));
  EXPECT_EQ(whole->LoadPixels().width, 3);

  // The header promises a picture that the bytes do not hold.
  std::string damaged(extended.substr(0, 40));
  // Forty bytes include the canvas size but not the whole picture, so the texture is made and
  // reports 3 x 5 as if sound.
  const TexturePtr broken = Texture::FromEncoded(damaged);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->size(), Vec2(3, 5));
  LogWatch log;
  // The error has to be announced before LoadPixels logs it.
  log.ExpectError("cannot be decoded");
  // Failure gives a picture one pixel wide instead of an exception, so drawing can go on.
  EXPECT_EQ(broken->LoadPixels().width, 1);

  // Here the size itself cannot be read, so the fault shows at once as a null texture and not
  // later at the first draw.
  EXPECT_FALSE(Texture::FromEncoded("Hello"));
  EXPECT_FALSE(Texture::FromEncoded(std::string(lossless.substr(0, 24))))
      << "what cannot be read, cannot be drawn";
}

}  // namespace
}  // namespace rivetta
