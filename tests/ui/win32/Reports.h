#pragma once
// The application's error reports, which would wait for a click on a box: each fails the test that
// caused it, unless a test takes them itself.

#include <string>
#include <vector>

void FailOnReports();
// The reports go into the list instead, until FailOnReports.
void CollectReports(std::vector<std::string>& reports);
