// The committed bitmaps are exactly what the generator draws: a change to the
// drawing code without redrawing panel/res (target artwork_update) fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "artwork.h"
#include "bmpread.h"

TEST(Regeneration, CommittedBitmapsMatchTheGenerator) {
  std::vector<BitmapFile> files = drawBitmaps();
  ASSERT_EQ(files.size(), 16u);
  std::filesystem::create_directories(ARTWORK_REGEN_DIR);
  for (const BitmapFile& f : files) {
    std::string regenerated = std::string(ARTWORK_REGEN_DIR) + "/" + f.file;
    std::ofstream(regenerated, std::ios::binary)
        .write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    EXPECT_EQ(readBytes(regenerated), f.bytes) << regenerated;
    EXPECT_TRUE(readBytes(std::string(CTIMER_RES_DIR) + "/" + f.file) == f.bytes)
        << "panel/res/" << f.file << " differs from " << regenerated
        << "; redraw the committed files with the artwork_update target";
  }
}
