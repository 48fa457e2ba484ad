/*
 * Checks that a file is looked up by its exact key, case included, and that a null snapshot gives
 * null.
 */
#include <gtest/gtest.h>

#include "messages/backend/ProtoModelExtensions.h"

namespace rivetta::ProtoModels {
namespace {

using ProtoModelExtensions::GetFile;

TEST(GetFile, FindsTheFirstFileWithExactlyThatKey) {
  const CloudSyncData snapshot{
      .files = {{.revision = 1}, {.key = "st.bytes", .revision = 2}, {.key = "st.bytes", .revision = 3}}};
  // Revisions 2 and 3 share this key, and the earlier entry wins.
  EXPECT_EQ(GetFile(&snapshot, "st.bytes"), &snapshot.files[1]);
  EXPECT_EQ(GetFile(&snapshot, "ST.bytes"), nullptr);
  EXPECT_EQ(GetFile(&snapshot, ""), nullptr);
  EXPECT_EQ(GetFile(nullptr, "st.bytes"), nullptr);
}

}  // namespace
}  // namespace rivetta::ProtoModels
