-- Measurement programs of the Vexamet, one per method and sensor revision
-- (the revisions 1 and 2 that the devices report). The programs are generated
-- from the small design tables below so that every program has the same,
-- reviewable shape:
--
--   zero:  1 set measure mode 1 (37)       2 print after clear: fill cuvette (1)
--          3 offer the stored zero (20)    4 zero prompt (3)
--          5 measure (7)                   6 print: zero done (2)
--          7 continue marker (21)
--   per result k = 1, 2, ... (seven steps each):
--          print reagent text (2), test prompt (4), reaction time (6),
--          measure (8), difference and ratio of measurements 1 and k + 1 (15),
--          calibration curve on one channel of that ratio (16, 12 or 17),
--          result (5, or 26 when it is the last step)
--   derived result (free/total chlorine only):
--          total minus free (31), result (26)
--
-- Value addresses: the ratio of the k-th InitCalc is delta entry 2k - 1, so its
-- channel c (0 = 420, 1 = 470, 2 = 510, 3 = 530, 4 = 580, 5 = 670 nm) lies at
-- 1024 + 32 * (2k - 1) + c; 2048 is the top of the value stack.
--
-- Calibration curves take the transmittance T of the test against the zero
-- (the channel ratio, 1 for a clear sample) and give the blank value at T = 1
-- and the parameter's limit_max at the design transmittance t_full, rising
-- steadily in between:
--   exp   Exponential (16): c = a * (exp((1 - T) / s) - 1)
--         coefficients c0 = -a, a, b = -s, c = -1, a = max / (exp((1 - t_full) / s) - 1)
--   pow   Pow (12): c = a * (T^s - 1) with s < 0 (turbidimetric methods)
--         coefficients c0 = -a, a, p = s, c = 0, a = max / (t_full^s - 1)
--   poly  PolyInterpolation (17) of order 2 around the blank value m (pH
--         starts at limit_min, concentrations at 0):
--         c = m + A * (1 - T) + B * (1 - T)^2 = N - (A + 2B) * T + B * T^2
--         with the constant N a whole number (the nearest to the straight line
--         through both design points), so truncating the constant loses nothing;
--         coefficients: order 2, N, then the block 0, -(A + 2B) * 10, B * 100
--         (the power coefficients are stored scaled by 10^exponent).
-- Revision 2 sensors are less sensitive; their curves reach limit_max at a
-- higher transmittance.

CREATE TEMP TABLE vx_measured (
  scenario_id INT, k INT, parameter_id INT, reagent_tt INT, wait_s INT,
  channel INT, curve TEXT, s REAL, t_full_r1 REAL, t_full_r2 REAL);
INSERT INTO vx_measured VALUES
  (1, 1, 1, 4, 120, 3, 'exp', 1.0, 0.20, 0.25),
  (3, 1, 2, 4, 60, 4, 'poly', NULL, 0.20, 0.25),
  (5, 1, 3, 4, 600, 5, 'exp', 0.8, 0.15, 0.20),
  (8, 1, 4, 4, 10, 3, 'exp', 1.0, 0.10, 0.15),
  (11, 1, 5, 7, 10, 3, 'exp', 1.0, 0.20, 0.25),
  (11, 2, 6, 8, 120, 3, 'exp', 1.0, 0.20, 0.25),
  (12, 1, 8, 9, 10, 3, 'exp', 1.0, 0.25, 0.30),
  (12, 2, 9, 10, 120, 3, 'exp', 1.0, 0.25, 0.30),
  (13, 1, 11, 4, 10, 1, 'exp', 0.7, 0.15, 0.20),
  (15, 1, 12, 4, 10, 3, 'exp', 1.0, 0.15, 0.20),
  (20, 1, 13, 4, 120, 4, 'exp', 1.0, 0.20, 0.25),
  (22, 1, 14, 4, 60, 3, 'pow', -1.0, 0.20, 0.25),
  (25, 1, 15, 4, 120, 4, 'poly', NULL, 0.20, 0.25),
  (27, 1, 16, 4, 120, 4, 'poly', NULL, 0.20, 0.25),
  (29, 1, 17, 4, 120, 3, 'exp', 1.0, 0.20, 0.25),
  (30, 1, 18, 5, 120, 0, 'exp', 1.2, 0.20, 0.25),
  (33, 1, 19, 4, 300, 2, 'exp', 1.0, 0.25, 0.30),
  (40, 1, 20, 4, 120, 3, 'exp', 1.0, 0.25, 0.30),
  (43, 1, 21, 4, 10, 4, 'poly', NULL, 0.20, 0.25),
  (44, 1, 22, 5, 10, 4, 'poly', NULL, 0.20, 0.25),
  (46, 1, 23, 4, 600, 5, 'exp', 0.8, 0.15, 0.20),
  (47, 1, 24, 4, 600, 0, 'exp', 1.0, 0.20, 0.25),
  (50, 1, 25, 4, 600, 3, 'exp', 1.0, 0.25, 0.30),
  (51, 1, 26, 4, 600, 3, 'exp', 1.0, 0.25, 0.30),
  (55, 1, 27, 4, 120, 4, 'pow', -1.2, 0.25, 0.30),
  (58, 1, 28, 4, 10, 4, 'exp', 1.0, 0.30, 0.35),
  (60, 1, 29, 4, 120, 4, 'exp', 1.0, 0.25, 0.30),
  (62, 1, 30, 4, 300, 5, 'exp', 0.8, 0.20, 0.25),
  (65, 1, 31, 4, 300, 5, 'exp', 1.0, 0.20, 0.25),
  (68, 1, 32, 4, 300, 3, 'exp', 1.0, 0.30, 0.35),
  (70, 1, 33, 4, 300, 5, 'exp', 1.0, 0.25, 0.30),
  (74, 1, 35, 4, 120, 1, 'pow', -1.0, 0.25, 0.30),
  (76, 1, 36, 4, 60, 4, 'pow', -1.2, 0.30, 0.35),
  (78, 1, 37, 4, 600, 5, 'exp', 1.0, 0.25, 0.30);

-- Results computed from the measured ones: combined = total - free chlorine.
CREATE TEMP TABLE vx_derived (scenario_id INT, parameter_id INT);
INSERT INTO vx_derived VALUES (11, 7), (12, 10);

-- Values measured with a separate sensor and entered by hand: the program
-- shows the instruction and ends; its result step names the parameter so the
-- screens know what the method measures.
CREATE TEMP TABLE vx_manual (scenario_id INT, parameter_id INT);
INSERT INTO vx_manual VALUES (300, 150), (301, 151), (302, 152), (303, 153), (304, 154);

CREATE TEMP TABLE vx_revs (rev INT);
INSERT INTO vx_revs VALUES (1), (2);

-- One row per measured result and sensor revision with its curve coefficients.
CREATE TEMP TABLE vx_curve AS
WITH d AS (
  SELECT m.*, r.rev,
         CASE r.rev WHEN 1 THEN m.t_full_r1 ELSE m.t_full_r2 END AS t_full,
         p.limit_max AS cmax,
         CASE WHEN p.unit_id = 10 THEN p.limit_min ELSE 0.0 END AS blank,
         (SELECT max(k) FROM vx_measured x WHERE x.scenario_id = m.scenario_id) AS k_last
  FROM vx_measured m CROSS JOIN vx_revs r JOIN parameters p ON p.id = m.parameter_id
), poly AS (
  SELECT d.*, 1.0 - t_full AS u,
         round(blank + (cmax - blank) / (1.0 - t_full)) AS n
  FROM d
), coef AS (
  SELECT poly.*,
         CASE curve
           WHEN 'exp' THEN cmax / (exp(u / s) - 1.0)
           WHEN 'pow' THEN cmax / (pow(t_full, s) - 1.0)
         END AS a,
         (cmax - blank - (n - blank) * u * u) / (u - u * u) AS pa
  FROM poly
)
SELECT scenario_id, rev, k, k_last, parameter_id, reagent_tt, wait_s, channel,
       CASE curve WHEN 'exp' THEN 16 WHEN 'pow' THEN 12 ELSE 17 END AS function,
       CASE curve
         WHEN 'exp' THEN json_array(round(-a, 10), round(a, 10), -s, -1.0)
         WHEN 'pow' THEN json_array(round(-a, 10), round(a, 10), s, 0.0)
         ELSE json_array(2, n, 0.0, round(-(pa + 2.0 * (n - blank - pa)) * 10.0, 10),
                         round((n - blank - pa) * 100.0, 10))
       END AS coefs
FROM coef;

CREATE TEMP TABLE vx_steps (
  scenario_id INT, sensor_rev INT, position INT, function INT,
  parameter_id INT, text_template_id INT, addrs TEXT, coefs TEXT);

-- Zero measurement, the same in every program.
CREATE TEMP TABLE vx_zero_steps (position INT, function INT, text_template_id INT, addrs TEXT, coefs TEXT);
INSERT INTO vx_zero_steps VALUES
  (1, 37, 0, '[]', '[1]'),
  (2, 1, 1, '[]', '[]'),
  (3, 20, 0, '[1]', '[]'),
  (4, 3, 2, '[]', '[]'),
  (5, 7, 0, '[]', '[]'),
  (6, 2, 3, '[]', '[]'),
  (7, 21, 0, '[]', '[]');

INSERT INTO vx_steps
  SELECT p.scenario_id, p.rev, z.position, z.function, 0, z.text_template_id, z.addrs, z.coefs
  FROM (SELECT DISTINCT scenario_id, rev FROM vx_curve) p CROSS JOIN vx_zero_steps z;

-- Seven steps per measured result, starting at position 8 + 7 * (k - 1).
CREATE TEMP TABLE vx_result_steps (step INT);
INSERT INTO vx_result_steps VALUES (1), (2), (3), (4), (5), (6), (7);

INSERT INTO vx_steps
  SELECT c.scenario_id, c.rev, 7 + 7 * (c.k - 1) + r.step,
         CASE r.step
           WHEN 1 THEN 2
           WHEN 2 THEN 4
           WHEN 3 THEN 6
           WHEN 4 THEN 8
           WHEN 5 THEN 15
           WHEN 6 THEN c.function
           ELSE CASE WHEN c.k = c.k_last
                      AND NOT EXISTS (SELECT 1 FROM vx_derived v WHERE v.scenario_id = c.scenario_id)
                     THEN 26 ELSE 5 END
         END,
         CASE r.step WHEN 7 THEN c.parameter_id ELSE 0 END,
         CASE r.step WHEN 1 THEN c.reagent_tt WHEN 2 THEN 6 ELSE 0 END,
         CASE r.step
           WHEN 5 THEN json_array(1, c.k + 1)
           WHEN 6 THEN json_array(1024 + 32 * (2 * c.k - 1) + c.channel)
           ELSE '[]'
         END,
         CASE r.step
           WHEN 3 THEN json_array(c.wait_s)
           WHEN 6 THEN c.coefs
           ELSE '[]'
         END
  FROM vx_curve c CROSS JOIN vx_result_steps r;

-- Derived results after the last measured one.
INSERT INTO vx_steps
  SELECT c.scenario_id, c.rev, 7 + 7 * c.k + 1, 31, 0, 0, '[2048, 2049]', '[]'
  FROM vx_curve c JOIN vx_derived v ON v.scenario_id = c.scenario_id
  WHERE c.k = c.k_last
  UNION ALL
  SELECT c.scenario_id, c.rev, 7 + 7 * c.k + 2, 26, v.parameter_id, 0, '[]', '[]'
  FROM vx_curve c JOIN vx_derived v ON v.scenario_id = c.scenario_id
  WHERE c.k = c.k_last;

-- Manual methods.
INSERT INTO vx_steps
  SELECT m.scenario_id, r.rev, s.position, s.function,
         CASE s.function WHEN 26 THEN m.parameter_id ELSE 0 END,
         CASE s.function WHEN 1 THEN 11 ELSE 0 END, '[]', '[]'
  FROM vx_manual m CROSS JOIN vx_revs r
  CROSS JOIN (SELECT 1 AS position, 1 AS function
              UNION ALL SELECT 2, 40
              UNION ALL SELECT 3, 26) s;

-- Number the steps and write them with their operands.
CREATE TEMP TABLE vx_numbered AS
  SELECT row_number() OVER (ORDER BY scenario_id, sensor_rev, position) AS id, *
  FROM vx_steps;

INSERT INTO vx1states (id, scenario_id, sensor_rev, position, function, parameter_id, text_template_id)
  SELECT id, scenario_id, sensor_rev, position, function, parameter_id, text_template_id
  FROM vx_numbered ORDER BY id;

INSERT INTO vx1states_addresses (id, vx1state_id, position, value)
  SELECT row_number() OVER (ORDER BY n.id, j.key), n.id, j.key + 1, j.value
  FROM vx_numbered n, json_each(n.addrs) j ORDER BY n.id, j.key;

INSERT INTO vx1states_coefficients (id, vx1state_id, position, value)
  SELECT row_number() OVER (ORDER BY n.id, j.key), n.id, j.key + 1, j.value
  FROM vx_numbered n, json_each(n.coefs) j ORDER BY n.id, j.key;
