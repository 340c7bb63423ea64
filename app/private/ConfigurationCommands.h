#pragma once
// The main window's File, Configure and Tools, Options commands: the dialog
// and what the main window does with its answers.

class ConfigurationHost;
class ProgrammerClass;
class ProgrammerEngine;
class SettingsStore;
class QWidget;

// File, Configure.
void RunConfigureCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, SettingsStore& store,
                         ConfigurationHost& host, QWidget* parent = nullptr);

// Tools, Options.
void RunOptionsCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, ConfigurationHost& host,
                       QWidget* parent = nullptr);
