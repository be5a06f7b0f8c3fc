#pragma once

#include "app/internetprobe.h"

// Answers the update client's network question as told.
class fixedinternetprobe : public internetprobe
{
public:
    explicit fixedinternetprobe(bool usable)
        : m_usable(usable)
    {
    }
    bool usable_interface() const override { return m_usable; }

private:
    bool m_usable;
};
