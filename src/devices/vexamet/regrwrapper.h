#pragma once

// Placeholder beside the curve evaluators; holds nothing and does nothing.
class regrwrapper
{
public:
    regrwrapper() = default;
};
