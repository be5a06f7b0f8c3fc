-- Schema of the chemistry database. Each statement is stored verbatim in
-- sqlite_master and the application relies on it exactly as written here.
CREATE TABLE languages (id INTEGER PRIMARY KEY, code TEXT NOT NULL, name_english TEXT, name_local TEXT);
CREATE TABLE ci18n (id INTEGER PRIMARY KEY, type_id TEXT NOT NULL, language_id INT NOT NULL, model_id INT NOT NULL, i18n TEXT NOT NULL);
CREATE TABLE conversions (id INT PRIMARY KEY, from_id INT NOT NULL, to_id INT NOT NULL, factor DOUBLE NOT NULL, offset DOUBLE NOT NULL);
CREATE TABLE units (id INT PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE scenarios (id INT PRIMARY KEY, name_internal TEXT NOT NULL, device_type INT NOT NULL, group_id INT NOT NULL, parameter_id INT NOT NULL, device_internal_id INT);
CREATE TABLE text_templates (id INT PRIMARY KEY, numsubstrings INT NOT NULL);
CREATE TABLE groups (id INT PRIMARY KEY, name_internal TEXT NOT NULL);
CREATE TABLE parameters (id INT PRIMARY KEY, unit_id INT NOT NULL, limit_min DOUBLE NOT NULL, limit_max DOUBLE NOT NULL, resolution DOUBLE NOT NULL, name_short TEXT NOT NULL, name_long TEXT NOT NULL);
CREATE TABLE vx1states (id INT PRIMARY KEY, scenario_id INT NOT NULL, sensor_rev INT NOT NULL, position INT NOT NULL, function INT NOT NULL, parameter_id INT NOT NULL, text_template_id INT NOT NULL);
CREATE TABLE vx1states_tokens (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, token TEXT NOT NULL);
CREATE TABLE vx1states_addresses (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value INT NOT NULL);
CREATE TABLE vx1states_coefficients (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value DOUBLE NOT NULL);
