/*
 * Both functions replace the application's message box function with one that answers IDOK at
 * once, so the latest call decides whether a report fails the test or is collected.
 */
#include "Reports.h"

#include "ui/core/Application.h"

#include <gtest/gtest.h>

void FailOnReports() {
    ui::Application->SetMessageBoxFunction([](const std::string& text, const std::string& caption, int) {
        ADD_FAILURE() << "Reported: " << caption << ": " << text;
        return ui::IDOK;
    });
}

void CollectReports(std::vector<std::string>& reports) {
    // The list is held by reference, so it must outlive this function's use: call FailOnReports
    // before the list goes.
    ui::Application->SetMessageBoxFunction([&reports](const std::string& text, const std::string&, int) {
        reports.push_back(text);
        return ui::IDOK;
    });
}
