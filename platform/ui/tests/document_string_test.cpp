/*
 * Checks how one string of seven fields, split at line breaks, yields the names and the file
 * filter a program's dialogs use.
 */
#include "document_string.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::DocumentString;

TEST(DocumentString, SevenFieldsAndWhatTheDialogsTakeFromThem)
{
    const DocumentString aide(
        "\nVirada\nStelAide Document\nSTELAIDE Files (*.sve)\n.sve\nStelaideFileType\nSTELAIDE File Type");
    EXPECT_EQ(aide.windowTitle, "");
    EXPECT_EQ(aide.documentName, "Virada");
    EXPECT_EQ(aide.fileTypeName, "StelAide Document");
    EXPECT_EQ(aide.filterName, "STELAIDE Files (*.sve)");
    EXPECT_EQ(aide.extension, ".sve");
    EXPECT_EQ(aide.typeId, "StelaideFileType");
    EXPECT_EQ(aide.typeName, "STELAIDE File Type");
    // The number follows the base name directly, without a space.
    EXPECT_EQ(aide.untitledName(1), "Virada1");
    EXPECT_EQ(aide.untitledName(12), "Virada12");
    EXPECT_EQ(aide.dialogFilter(), "STELAIDE Files (*.sve)|*.sve|All Files (*.*)|*");

    // No filter and no extension: every file.
    const DocumentString design("\nKpw\nKpw Document\n\n\nKpw.Document\nKpw Document");
    // Three line breaks in a row leave the filter name and the extension empty, so the filter
    // loses its first pair.
    EXPECT_EQ(design.extension, "");
    EXPECT_EQ(design.typeId, "Kpw.Document");
    EXPECT_EQ(design.dialogFilter(), "All Files (*.*)|*");

    // Missing fields are empty; no base name gives "Untitled".
    const DocumentString shortOne("Title");
    // Without a line break the whole text is the first field.
    EXPECT_EQ(shortOne.windowTitle, "Title");
    EXPECT_EQ(shortOne.typeName, "");
    EXPECT_EQ(shortOne.untitledName(3), "Untitled");
}

}  // namespace
