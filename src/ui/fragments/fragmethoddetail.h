#pragma once

// The detail of one method: no content.
class fragmethoddetail
{
public:
    fragmethoddetail() = default;
};
