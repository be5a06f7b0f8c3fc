#pragma once

#include "vx_servicediscovery.h"

// Serial-port service discovery on the default local adapter.
class vx_btservicediscovery : public vx_servicediscovery
{
    Q_OBJECT

public:
    explicit vx_btservicediscovery(QObject* parent);

    void start() override;
    void stop() override;
    bool isActive() const override;
    QString errorString() const override;

private:
    QBluetoothServiceDiscoveryAgent* m_agent;
};
