-- Algorithm database of the demo engine. The build turns this text into
-- corvanealg.db beside the program. Bump schema_version together with
-- DemoEngine::kSchemaVersion whenever the tables change shape.
PRAGMA foreign_keys = ON;

CREATE TABLE meta (
  key   TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
INSERT INTO meta (key, value) VALUES ('schema_version', '1'), ('revision', '154');

CREATE TABLE devices (
  id           INTEGER PRIMARY KEY,
  name         TEXT NOT NULL UNIQUE,
  maker        TEXT NOT NULL,
  package      TEXT NOT NULL,
  size_bytes   INTEGER NOT NULL,
  width_bits   INTEGER NOT NULL
);
INSERT INTO devices (name, maker, package, size_bytes, width_bits) VALUES
  ('27C64', 'Microchip', 'DIP28', 8192, 8),
  ('27C256', 'Microchip', 'DIP28', 32768, 8);
