/*
 * Pins the exact JSON text of the page contract, so adding, renaming or reordering a read kind
 * fails here.
 */
#include "shell/page_contract.h"

#include <gtest/gtest.h>

TEST(PageContract, NamesEveryReadKindTheDataDirectoryAndTheSizeLimit) {
  EXPECT_EQ(PageContractJson("tarvex.dir"),
            R"({"readKinds":["command","quantity","number","integer","color-code","choice",)"
            R"("file-number","answer"],"dataDirectory":"tarvex.dir",)"
            R"("maxSettingsFileSize":1048576})");
}
