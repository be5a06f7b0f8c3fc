#pragma once

// Placeholder beside the colour conversion; holds nothing and does nothing.
class hvlwrapper
{
public:
    hvlwrapper() = default;
};
