#pragma once
// For the tests of the pages' languages: a language that marks every word it translates, and a
// walk over an English view and its translated twin.
#include "i18n/Words.h"
#include "web/ViewNode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A language in which every station word comes back marked, so a test sees which texts went
// through the translation and which are the meet's own.
inline i18n::Words markedWords()
{
    return i18n::Words("fr", [](const char*, const char* source) {
        return std::string("\u00ab") + source + "\u00bb";
    });
}

// Walks an English view and its translated twin together: they must have one shape (the page
// script's steps address elements by their place), and a text that differs must be a station word
// marked as a whole or with the meet's text kept inside it.
inline void compareViews(const web::Node& english, const web::Node& marked, int& translated,
                         std::vector<std::string>& untranslated)
{
    ASSERT_EQ(english.tag, marked.tag);
    ASSERT_EQ(english.cls, marked.cls);
    ASSERT_EQ(english.href, marked.href);
    ASSERT_EQ(english.kids.size(), marked.kids.size()) << english.tag << "." << english.cls;
    if (english.text != marked.text) {
        ++translated;
        EXPECT_NE(marked.text.find("\u00ab"), std::string::npos) << marked.text;
    } else if (!english.text.empty() && english.tag != "bdi" &&
               english.text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
        untranslated.push_back(english.text);
    }
    for (std::size_t i = 0; i < english.kids.size(); ++i)
        compareViews(english.kids[i], marked.kids[i], translated, untranslated);
}
