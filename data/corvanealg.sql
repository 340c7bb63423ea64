-- Algorithm database of the demo engine. The build turns this text into
-- corvanealg.db beside the program. Bump schema_version together with
-- DemoEngine::kSchemaVersion whenever the tables change shape.
--
-- A device takes its capabilities from its family; device_overrides changes
-- single values for one device. data/device-capabilities.md lists which device
-- exercises which capability.
PRAGMA foreign_keys = ON;

CREATE TABLE meta (
  key   TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
INSERT INTO meta (key, value) VALUES ('schema_version', '2'), ('revision', '155');

-- Capability profile of a device family. Flags are 0/1; secure_in_verify is -1
-- or 0; verify_kind 0 = no verify, 1 = Verify tab, 2 = verify only while programming.
CREATE TABLE families (
  id                        TEXT PRIMARY KEY,
  description               TEXT NOT NULL,
  blank_value               INTEGER NOT NULL DEFAULT 255,
  fuse_map                  INTEGER NOT NULL DEFAULT 0,
  program_ns_per_byte       INTEGER NOT NULL DEFAULT 20000,
  erase_ms                  INTEGER NOT NULL DEFAULT 0,
  has_range                 INTEGER NOT NULL DEFAULT 0,
  has_byte_order            INTEGER NOT NULL DEFAULT 0,
  has_sets                  INTEGER NOT NULL DEFAULT 0,
  has_vectors               INTEGER NOT NULL DEFAULT 0,
  can_blank_check           INTEGER NOT NULL DEFAULT 1,
  can_erase                 INTEGER NOT NULL DEFAULT 0,
  can_secure                INTEGER NOT NULL DEFAULT 0,
  has_continuity            INTEGER NOT NULL DEFAULT 1,
  has_auto_continuity       INTEGER NOT NULL DEFAULT 0,
  has_id_check              INTEGER NOT NULL DEFAULT 0,
  can_read                  INTEGER NOT NULL DEFAULT 1,
  can_program               INTEGER NOT NULL DEFAULT 1,
  can_compare               INTEGER NOT NULL DEFAULT 0,
  no_plain_continuity       INTEGER NOT NULL DEFAULT 0,
  can_sum                   INTEGER NOT NULL DEFAULT 0,
  can_erase_and_blank       INTEGER NOT NULL DEFAULT 0,
  main_operation_is_test    INTEGER NOT NULL DEFAULT 0,
  verify_kind               INTEGER NOT NULL DEFAULT 1,
  can_verify_twice          INTEGER NOT NULL DEFAULT 0,
  can_test_twice            INTEGER NOT NULL DEFAULT 0,
  has_buffer_settings       INTEGER NOT NULL DEFAULT 0,
  secure_in_verify          INTEGER NOT NULL DEFAULT 0,
  has_auto_range            INTEGER NOT NULL DEFAULT 0,
  has_encryption            INTEGER NOT NULL DEFAULT 0,
  lock_blank_erase_row      INTEGER NOT NULL DEFAULT 0,
  stapl_mode                INTEGER NOT NULL DEFAULT 0,
  keep_file_type_after_edit INTEGER NOT NULL DEFAULT 0,
  vector_count              INTEGER NOT NULL DEFAULT 0
);

INSERT INTO families (id, description, blank_value, program_ns_per_byte, erase_ms,
  has_range, has_sets, can_erase, has_auto_continuity, has_id_check, can_compare, can_sum,
  can_verify_twice) VALUES
  ('eprom', 'UV-erasable parallel EPROM', 255, 110000, 0, 1, 1, 0, 1, 1, 1, 1, 1),
  ('otp_eprom', 'One-time programmable EPROM', 255, 110000, 0, 1, 1, 0, 1, 1, 1, 1, 1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, has_range, can_erase,
  can_erase_and_blank, can_secure, has_auto_continuity, can_compare, can_sum) VALUES
  ('parallel_eeprom', 'Parallel EEPROM', 80000, 20, 1, 1, 1, 1, 1, 1, 1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, has_range, can_erase,
  can_erase_and_blank, has_auto_continuity, has_id_check, can_compare, can_sum, can_verify_twice) VALUES
  ('nor_flash', 'Parallel NOR flash', 14000, 2000, 1, 1, 1, 1, 1, 1, 1, 1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, has_range, can_erase,
  can_erase_and_blank, has_buffer_settings, can_sum) VALUES
  ('i2c_eeprom', 'I2C serial EEPROM', 40000, 0, 1, 1, 1, 1, 1),
  ('microwire_eeprom', 'Microwire serial EEPROM', 40000, 10, 1, 1, 1, 1, 1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, has_range, can_erase,
  can_erase_and_blank, can_secure, has_id_check, has_buffer_settings, has_auto_range, can_sum,
  can_compare) VALUES
  ('spi_flash', 'SPI serial NOR flash', 1500, 8000, 1, 1, 1, 1, 1, 1, 1, 1, 1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, can_erase, can_erase_and_blank,
  can_secure, has_id_check, can_verify_twice, secure_in_verify) VALUES
  ('pic', 'Microchip PIC microcontroller', 60000, 10, 1, 1, 1, 1, 1, -1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, can_erase, can_erase_and_blank,
  can_secure, has_id_check, has_auto_continuity, secure_in_verify) VALUES
  ('avr', 'Atmel AVR microcontroller', 30000, 10, 1, 1, 1, 1, 1, -1);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, can_erase, can_erase_and_blank,
  can_secure, has_id_check, has_encryption, lock_blank_erase_row, secure_in_verify, can_sum) VALUES
  ('mcu_8051', '8051-family flash microcontroller', 60000, 30, 1, 1, 1, 1, 1, 1, -1, 1);

INSERT INTO families (id, description, blank_value, fuse_map, program_ns_per_byte, erase_ms, has_vectors,
  can_erase, can_erase_and_blank, can_secure, has_id_check, can_test_twice, keep_file_type_after_edit,
  vector_count) VALUES
  ('pld', 'Programmable logic device (JEDEC fuse map)', 0, 1, 400000, 100, 1, 1, 1, 1, 1, 1, 1, 12),
  ('cpld', 'Complex PLD (JEDEC fuse map, ISP)', 0, 1, 60000, 400, 1, 1, 1, 1, 1, 1, 1, 16);

INSERT INTO families (id, description, blank_value, program_ns_per_byte, erase_ms, can_read, can_erase,
  can_secure, has_id_check, verify_kind, stapl_mode) VALUES
  ('stapl_cpld', 'CPLD programmed from a STAPL file', 0, 4000, 1500, 0, 1, 1, 1, 2, 1);

INSERT INTO families (id, description, blank_value, can_read, can_program, can_blank_check, has_vectors,
  main_operation_is_test, verify_kind, can_test_twice, vector_count) VALUES
  ('logic', 'Standard logic, tested by vectors', 0, 0, 0, 0, 1, 1, 0, 1, 16);

INSERT INTO families (id, description, blank_value, can_read, can_program, can_blank_check, has_continuity,
  verify_kind) VALUES
  ('diagnostics', 'Programmer self-diagnostics', 0, 0, 0, 0, 0, 0);

INSERT INTO families (id, description, program_ns_per_byte, erase_ms, has_range, can_erase,
  can_erase_and_blank, has_id_check, can_sum) VALUES
  ('fwh_flash', 'Firmware hub / LPC BIOS flash', 14000, 1000, 1, 1, 1, 1, 1);

CREATE TABLE devices (
  id           INTEGER PRIMARY KEY,
  name         TEXT NOT NULL UNIQUE COLLATE NOCASE,
  maker        TEXT NOT NULL,
  package      TEXT NOT NULL,
  family       TEXT NOT NULL REFERENCES families(id),
  size_bytes   INTEGER NOT NULL,   -- bytes, or fuses for fuse-map devices
  width_bits   INTEGER NOT NULL,
  chip_id      TEXT NOT NULL DEFAULT '',  -- electronic signature, hex bytes
  pin_count    INTEGER NOT NULL DEFAULT 0
);

INSERT INTO devices (name, maker, package, family, size_bytes, width_bits, chip_id, pin_count) VALUES
  -- UV EPROMs
  ('27C64',       'Microchip',          'DIP28',   'eprom',     8192,    8,  '298E', 28),
  ('27C128',      'Microchip',          'DIP28',   'eprom',     16384,   8,  '2983', 28),
  ('27C256',      'Microchip',          'DIP28',   'eprom',     32768,   8,  '298C', 28),
  ('27C512',      'Microchip',          'DIP28',   'eprom',     65536,   8,  '290D', 28),
  ('AM27C010',    'AMD',                'DIP32',   'eprom',     131072,  8,  '010E', 32),
  ('AM27C020',    'AMD',                'DIP32',   'eprom',     262144,  8,  '0197', 32),
  ('AM27C040',    'AMD',                'DIP32',   'eprom',     524288,  8,  '019B', 32),
  ('M27C801',     'STMicroelectronics', 'DIP32',   'eprom',     1048576, 8,  '2042', 32),
  ('M27C1024',    'STMicroelectronics', 'DIP40',   'eprom',     131072,  16, '208C', 40),
  ('M27C4002',    'STMicroelectronics', 'DIP40',   'eprom',     524288,  16, '2044', 40),
  -- OTP EPROMs
  ('AT27C256R',   'Atmel',              'PLCC32',  'otp_eprom', 32768,   8,  '1E8C', 32),
  ('AT27C512R',   'Atmel',              'PLCC32',  'otp_eprom', 65536,   8,  '1E0D', 32),
  ('AT27C010',    'Atmel',              'PLCC32',  'otp_eprom', 131072,  8,  '1E05', 32),
  -- Parallel EEPROMs
  ('AT28C16',     'Atmel',              'DIP24',   'parallel_eeprom', 2048,  8, '', 24),
  ('AT28C64B',    'Atmel',              'DIP28',   'parallel_eeprom', 8192,  8, '', 28),
  ('AT28C256',    'Atmel',              'DIP28',   'parallel_eeprom', 32768, 8, '', 28),
  ('X28HC256',    'Intersil',           'DIP28',   'parallel_eeprom', 32768, 8, '', 28),
  ('AT28C010',    'Atmel',              'DIP32',   'parallel_eeprom', 131072, 8, '', 32),
  -- Parallel NOR flash
  ('AM29F010B',   'AMD',                'PLCC32',  'nor_flash', 131072,  8,  '0120', 32),
  ('AM29F040B',   'AMD',                'PLCC32',  'nor_flash', 524288,  8,  '01A4', 32),
  ('AM29F016D',   'AMD',                'TSOP40',  'nor_flash', 2097152, 8,  '01AD', 40),
  ('AM29F400BB',  'AMD',                'TSOP48',  'nor_flash', 524288,  16, '01AB', 48),
  ('AM29F800BB',  'AMD',                'TSOP48',  'nor_flash', 1048576, 16, '0158', 48),
  ('M29F040B',    'STMicroelectronics', 'PLCC32',  'nor_flash', 524288,  8,  '20E2', 32),
  ('MX29F040',    'Macronix',           'PLCC32',  'nor_flash', 524288,  8,  'C2A4', 32),
  ('SST39SF010A', 'SST',                'DIP32',   'nor_flash', 131072,  8,  'BFB5', 32),
  ('SST39SF040',  'SST',                'PLCC32',  'nor_flash', 524288,  8,  'BFB7', 32),
  ('AT49F512',    'Atmel',              'PLCC32',  'nor_flash', 65536,   8,  '1F03', 32),
  ('AT49F040',    'Atmel',              'DIP32',   'nor_flash', 524288,  8,  '1F13', 32),
  ('W49F002U',    'Winbond',            'PLCC32',  'nor_flash', 262144,  8,  'DA0B', 32),
  ('SST49LF008A', 'SST',                'PLCC32',  'fwh_flash', 1048576, 8,  'BF5A', 32),
  -- I2C serial EEPROMs
  ('24LC01B',     'Microchip',          'DIP8',    'i2c_eeprom', 128,   8, '', 8),
  ('24LC02B',     'Microchip',          'DIP8',    'i2c_eeprom', 256,   8, '', 8),
  ('24LC04B',     'Microchip',          'DIP8',    'i2c_eeprom', 512,   8, '', 8),
  ('24LC08B',     'Microchip',          'SOIC8',   'i2c_eeprom', 1024,  8, '', 8),
  ('24LC16B',     'Microchip',          'SOIC8',   'i2c_eeprom', 2048,  8, '', 8),
  ('24LC64',      'Microchip',          'SOIC8',   'i2c_eeprom', 8192,  8, '', 8),
  ('24LC256',     'Microchip',          'DIP8',    'i2c_eeprom', 32768, 8, '', 8),
  ('24LC512',     'Microchip',          'SOIC8',   'i2c_eeprom', 65536, 8, '', 8),
  ('AT24C02',     'Atmel',              'SOIC8',   'i2c_eeprom', 256,   8, '', 8),
  -- Microwire serial EEPROMs (16-bit organisation)
  ('93LC46B',     'Microchip',          'DIP8',    'microwire_eeprom', 128,  16, '', 8),
  ('93LC56B',     'Microchip',          'DIP8',    'microwire_eeprom', 256,  16, '', 8),
  ('93LC66B',     'Microchip',          'SOIC8',   'microwire_eeprom', 512,  16, '', 8),
  ('93C86',       'Microchip',          'SOIC8',   'microwire_eeprom', 2048, 16, '', 8),
  -- SPI flash
  ('W25Q80DV',    'Winbond',            'SOIC8',   'spi_flash', 1048576,  8, 'EF4014', 8),
  ('W25Q16JV',    'Winbond',            'SOIC8',   'spi_flash', 2097152,  8, 'EF4015', 8),
  ('W25Q32JV',    'Winbond',            'SOIC8',   'spi_flash', 4194304,  8, 'EF4016', 8),
  ('W25Q64JV',    'Winbond',            'SOIC8',   'spi_flash', 8388608,  8, 'EF4017', 8),
  ('W25Q128JV',   'Winbond',            'SOIC8',   'spi_flash', 16777216, 8, 'EF4018', 8),
  ('GD25Q32C',    'GigaDevice',         'SOIC8',   'spi_flash', 4194304,  8, 'C84016', 8),
  ('IS25LP064A',  'ISSI',               'SOIC8',   'spi_flash', 8388608,  8, '9D6017', 8),
  -- PIC microcontrollers (program memory, 14/16-bit words)
  ('PIC12F675',   'Microchip',          'DIP8',    'pic', 2048,  14, '0FC0', 8),
  ('PIC16F84A',   'Microchip',          'DIP18',   'pic', 2048,  14, '0560', 18),
  ('PIC16F628A',  'Microchip',          'DIP18',   'pic', 4096,  14, '1060', 18),
  ('PIC16F877A',  'Microchip',          'DIP40',   'pic', 16384, 14, '0E20', 40),
  ('PIC18F452',   'Microchip',          'DIP40',   'pic', 32768, 16, '0420', 40),
  -- AVR microcontrollers
  ('ATtiny85',    'Atmel',              'DIP8',    'avr', 8192,   8, '1E930B', 8),
  ('ATmega8',     'Atmel',              'DIP28',   'avr', 8192,   8, '1E9307', 28),
  ('ATmega16',    'Atmel',              'DIP40',   'avr', 16384,  8, '1E9403', 40),
  ('ATmega328P',  'Atmel',              'TQFP32',  'avr', 32768,  8, '1E950F', 32),
  ('ATmega2560',  'Atmel',              'TQFP100', 'avr', 262144, 8, '1E9801', 100),
  -- 8051-family flash microcontrollers
  ('AT89C2051',   'Atmel',              'DIP20',   'mcu_8051', 2048,  8, '1E21', 20),
  ('AT89C51',     'Atmel',              'DIP40',   'mcu_8051', 4096,  8, '1E51', 40),
  ('AT89C52',     'Atmel',              'DIP40',   'mcu_8051', 8192,  8, '1E52', 40),
  ('AT89S52',     'Atmel',              'DIP40',   'mcu_8051', 8192,  8, '1E5206', 40),
  ('P89V51RD2',   'NXP',                'PLCC44',  'mcu_8051', 65536, 8, '15FD', 44),
  -- PLDs with JEDEC fuse maps (size = fuses)
  ('GAL16V8',     'Lattice',            'DIP20',   'pld',  2194, 1, 'A016', 20),
  ('GAL20V8',     'Lattice',            'DIP24',   'pld',  2706, 1, 'A020', 24),
  ('GAL22V10',    'Lattice',            'DIP24',   'pld',  5892, 1, 'A022', 24),
  ('ATF16V8B',    'Atmel',              'DIP20',   'pld',  2194, 1, '1E16', 20),
  ('ATF22V10C',   'Atmel',              'DIP24',   'pld',  5892, 1, '1E22', 24),
  ('PALCE16V8',   'AMD',                'DIP20',   'pld',  2194, 1, '0116', 20),
  ('ATF1502AS',   'Atmel',              'PLCC44',  'cpld', 16808, 1, '0150203F', 44),
  -- CPLD programmed from STAPL files (size = largest STAPL file)
  ('STAPL EPM7064S', 'Altera',          'PLCC44',  'stapl_cpld', 262144, 8, '170640DD', 44),
  -- Standard logic, main operation Test
  ('74HC00',      'NXP',                'DIP14',   'logic', 0, 4, '', 14),
  ('74HC138',     'NXP',                'DIP16',   'logic', 0, 8, '', 16),
  ('74LS244',     'Texas Instruments',  'DIP20',   'logic', 0, 8, '', 20),
  ('CD4011B',     'Texas Instruments',  'DIP14',   'logic', 0, 4, '', 14),
  -- Programmer self-diagnostics
  ('Corvane Diagnostics', 'Corvane',    'ZIF48',   'diagnostics', 0, 8, '', 48),
  ('Brisco Diagnostics',  'Brisco',     'ZIF48',   'diagnostics', 0, 8, '', 48);

-- Single values that differ from the family profile (key = families column).
CREATE TABLE device_overrides (
  device_id INTEGER NOT NULL REFERENCES devices(id),
  key       TEXT NOT NULL,
  value     TEXT NOT NULL,
  PRIMARY KEY (device_id, key)
);
INSERT INTO device_overrides (device_id, key, value)
SELECT id, 'has_byte_order', '1' FROM devices WHERE width_bits = 16 AND family IN ('eprom', 'nor_flash', 'microwire_eeprom');
INSERT INTO device_overrides (device_id, key, value) VALUES
  ((SELECT id FROM devices WHERE name = 'ATmega328P'), 'no_plain_continuity', '1'),
  ((SELECT id FROM devices WHERE name = 'ATmega2560'), 'no_plain_continuity', '1'),
  ((SELECT id FROM devices WHERE name = 'AT89C51'),    'can_verify_twice', '1'),
  ((SELECT id FROM devices WHERE name = 'GAL22V10'),   'vector_count', '24'),
  ((SELECT id FROM devices WHERE name = '74HC138'),    'vector_count', '24'),
  ((SELECT id FROM devices WHERE name = 'CD4011B'),    'can_test_twice', '0'),
  ((SELECT id FROM devices WHERE name = 'AT28C010'),   'has_sets', '1'),
  ((SELECT id FROM devices WHERE name = 'AT27C010'),   'can_verify_twice', '0'),
  ((SELECT id FROM devices WHERE name = 'W25Q128JV'),  'has_encryption', '1'),
  ((SELECT id FROM devices WHERE name = 'PIC18F452'),  'has_byte_order', '1'),
  ((SELECT id FROM devices WHERE name = 'SST49LF008A'),'can_verify_twice', '1');

-- Named security options (SecurityOptionName n = 1..count).
CREATE TABLE security_options (
  device_id INTEGER NOT NULL REFERENCES devices(id),
  n         INTEGER NOT NULL,
  name      TEXT NOT NULL,
  PRIMARY KEY (device_id, n)
);
INSERT INTO security_options (device_id, n, name)
SELECT id, 1, 'Lock Bit 1' FROM devices WHERE family = 'mcu_8051'
UNION ALL SELECT id, 2, 'Lock Bits 1+2' FROM devices WHERE family = 'mcu_8051'
UNION ALL SELECT id, 3, 'Lock Bits 1+2+3' FROM devices WHERE family = 'mcu_8051'
UNION ALL SELECT id, 1, 'Lock Mode 2' FROM devices WHERE family = 'avr'
UNION ALL SELECT id, 2, 'Lock Mode 3' FROM devices WHERE family = 'avr'
UNION ALL SELECT id, 1, 'Block Protect' FROM devices WHERE family = 'spi_flash'
UNION ALL SELECT id, 2, 'Status Register Lock' FROM devices WHERE family = 'spi_flash'
UNION ALL SELECT id, 1, 'Design Security' FROM devices WHERE family = 'stapl_cpld'
UNION ALL SELECT id, 2, 'JTAG Lock' FROM devices WHERE family = 'stapl_cpld';

-- Execute entries (AlgorithmName n = 0..count-1).
CREATE TABLE execute_entries (
  device_id INTEGER NOT NULL REFERENCES devices(id),
  n         INTEGER NOT NULL,
  name      TEXT NOT NULL,
  PRIMARY KEY (device_id, n)
);
INSERT INTO execute_entries (device_id, n, name)
SELECT id, 0, 'Functional Test' FROM devices WHERE family = 'logic'
UNION ALL SELECT id, 1, 'Quiescent Current' FROM devices WHERE family = 'logic';
INSERT INTO execute_entries (device_id, n, name) VALUES
  ((SELECT id FROM devices WHERE name = 'SST49LF008A'), 0, 'Flash'),
  ((SELECT id FROM devices WHERE name = 'SST49LF008A'), 1, 'Verify_ChkSum'),
  ((SELECT id FROM devices WHERE name = 'Corvane Diagnostics'), 0, 'Self Test'),
  ((SELECT id FROM devices WHERE name = 'Corvane Diagnostics'), 1, 'Pin Driver Test'),
  ((SELECT id FROM devices WHERE name = 'Brisco Diagnostics'), 0, 'P_Check'),
  ((SELECT id FROM devices WHERE name = 'Brisco Diagnostics'), 1, 'Brisco_ChkSum'),
  ((SELECT id FROM devices WHERE name = 'Brisco Diagnostics'), 2, 'Verify_ChkSum');

-- Device special settings: name and current value text. 'E-FIELD' rows get no button.
CREATE TABLE special_settings (
  device_id INTEGER NOT NULL REFERENCES devices(id),
  idx       INTEGER NOT NULL,
  name      TEXT NOT NULL,
  value     TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (device_id, idx)
);
INSERT INTO special_settings (device_id, idx, name, value)
SELECT id, 0, 'Fuses', 'LOW=62 HIGH=D9 EXT=FF' FROM devices WHERE family = 'avr'
UNION ALL SELECT id, 0, 'Configuration Word', '3FFF' FROM devices WHERE family = 'pic'
UNION ALL SELECT id, 0, 'Sector Protection', 'NONE' FROM devices WHERE name IN ('AM29F040B', 'AM29F016D');
INSERT INTO special_settings (device_id, idx, name, value) VALUES
  ((SELECT id FROM devices WHERE name = 'ATmega328P'), 1, 'E-FIELD', ''),
  ((SELECT id FROM devices WHERE name = 'P89V51RD2'), 0, 'Boot Vector', 'FC');

-- Other per-device values: extra operations, algorithm configuration keys.
CREATE TABLE device_values (
  device_id INTEGER NOT NULL REFERENCES devices(id),
  key       TEXT NOT NULL,
  value     TEXT NOT NULL,
  PRIMARY KEY (device_id, key)
);
INSERT INTO device_values (device_id, key, value)
SELECT id, 'algcfg.pin_count', printf('0x%X', pin_count) FROM devices WHERE pin_count > 0;
INSERT INTO device_values (device_id, key, value)
SELECT id, 'algcfg.virgin', '1' FROM devices WHERE family IN ('eprom', 'otp_eprom', 'nor_flash', 'spi_flash');
INSERT INTO device_values (device_id, key, value) VALUES
  ((SELECT id FROM devices WHERE name = 'AT89C2051'), 'algcfg.virgin', '0'),
  ((SELECT id FROM devices WHERE name = 'Corvane Diagnostics'), 'EXTRA_CMDS', 'CMD_SELFTEST CMD_NOCHIP'),
  ((SELECT id FROM devices WHERE name = 'W25Q128JV'), 'extra_operations',
     '@Unlock:REQ|Global Block Unlock:OPT|Verify Status Register@Status Register:REC|Read Status Registers|Write Status Registers'),
  ((SELECT id FROM devices WHERE name = 'ATmega328P'), 'extra_operations',
     '@Calibrate:REQ|Read Oscillator Calibration:OPT|Store Calibration At Buffer End'),
  ((SELECT id FROM devices WHERE name = 'STAPL EPM7064S'), 'stapl.actions', 'PROGRAM VERIFY ERASE BLANKCHECK');
