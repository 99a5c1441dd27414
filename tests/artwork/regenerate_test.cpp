// The committed bitmaps are exactly what the generator draws: a change to the
// drawing code without redrawing panel/res (target artwork_update) fails here.
#include <gtest/gtest.h>

#include <filesystem>

#include "artwork.h"
#include "bmpread.h"
#include "writefile.h"

TEST(Regeneration, CommittedBitmapsMatchTheGenerator) {
  std::vector<BitmapFile> files = drawBitmaps();
  ASSERT_EQ(files.size(), 16u);
  std::filesystem::create_directories(ARTWORK_REGEN_DIR);
  for (const BitmapFile& f : files) {
    std::string regenerated = std::string(ARTWORK_REGEN_DIR) + "/" + f.file;
    ASSERT_TRUE(writeFile(regenerated, f.bytes)) << regenerated;
    EXPECT_TRUE(readBytes(resPath(f.file)) == f.bytes)
        << "panel/res/" << f.file << " differs from " << regenerated
        << "; redraw the committed files with the artwork_update target";
  }
}
