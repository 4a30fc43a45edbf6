// Every kind of control, for a front end to put each on screen. A front end
// implements every function; one that lacks a kind does not compile.
#pragma once

class Label;
class Panel;
class ScrollBar;

class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void visit(Panel& panel) = 0;
    virtual void visit(Label& label) = 0;
    virtual void visit(ScrollBar& scrollBar) = 0;
};
