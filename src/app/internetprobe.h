#pragma once

// Answers whether a usable network connection may exist. The update client asks
// it before a version check; tests put their own answer in its place.
class internetprobe
{
public:
    virtual ~internetprobe() = default;
    virtual bool usable_interface() const = 0;
};

// The system's network interfaces: true when one is up, running and not a
// loopback interface.
class netinterfaceprobe : public internetprobe
{
public:
    bool usable_interface() const override;
};
