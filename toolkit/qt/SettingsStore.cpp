// Choices as text values in the person's configuration.
#include "qt/SettingsStore.h"

#include <QSettings>

SettingsStore::SettingsStore(const std::string& name)
    : m_name(QString::fromStdString(name))
{
}

// A QSettings is opened for each read and write: it writes what was set
// only as it goes out of scope, and reads what another start wrote.
std::optional<std::string> SettingsStore::read(const std::string& name) const
{
    const QVariant value = QSettings(m_name, m_name).value(QString::fromStdString(name));
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void SettingsStore::write(const std::string& name, const std::string& value)
{
    QSettings(m_name, m_name).setValue(QString::fromStdString(name), QString::fromStdString(value));
}
