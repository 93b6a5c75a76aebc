#pragma once
// Checks a shown window as an operator meets it: texts that do not fit
// their controls, controls outside their container, controls on top of
// each other, object names painted as text, and controls Tab never reaches.
// The window must be shown (offscreen is enough) and laid out.

#include <string>
#include <vector>

class QWidget;

struct LayoutProblem {
    std::string control; // object name, or the kind of control when it has none
    std::string what;
};

std::vector<LayoutProblem> AuditLayout(QWidget &window);

// "control: what" lines, one per problem.
std::string DescribeProblems(const std::vector<LayoutProblem> &problems);
